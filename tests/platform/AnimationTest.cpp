/*
 * Plays small clips on a one-legged rig and measures the resulting bone positions, then feeds the
 * clip parser faulty text and compares its messages. The fixture builds a figure with a skeleton
 * and an animator that share one rig. Tests choose a clip with play, let time pass through the
 * engine, and read the pose afterwards.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Clip.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

constexpr float kMillimetre = 0.001f;

// A body on one leg.
Rig makeRig() {
    // Joints are given in the space of the whole figure, not relative to the parent: hips and
    // thigh at height 1, the knee at 0.5 and the foot at the origin. Both halves of the leg are
    // therefore 0.5 long.
    return {{{.name = "Hips", .joint = {0, 1, 0}},
             {.name = "Thigh", .parent = 0, .joint = {0, 1, 0}},
             {.name = "Shin", .parent = 1, .joint = {0, 0.5f, 0}},
             {.name = "Foot", .parent = 2, .bend = kForward, .planted = true}}};
}

// Moves are in hundredths of a metre, so -40 lowers the hips from 1 to 0.6. Key times are
// percentages of the clip: 50 in the two-second Hop is one second.
constexpr std::string_view kClips = R"(
clip Stand 1
clip Crouch 1
  Hips move 0 -40 0
  Hips turn 30 0 0
  Foot reach 0 0 0
clip Hop 2   # up to a metre and down again
  Hips move 0: 0 0 0  50: 0 100 0
)";

class AnimationTest : public EngineTest {
protected:
    // Bone 0 is the hips. Its matrix carries the rest position to the current one, so an unmoved
    // figure gives 1.
    float hipHeight() { return (skeleton.pose()[0] * Vec4{0, 1, 0, 1}).y; }

    // Members are initialised in this order, and both the skeleton and the clips need the rig
    // first.
    std::shared_ptr<const Rig> rig = std::make_shared<const Rig>(makeRig());
    GameObject& figure = GameObject::create("Figure");
    Skeleton& skeleton = figure.add<Skeleton>(rig);
    Animator& animator = figure.add<Animator>(ClipSet::parse(kClips, "test.anim", *rig));
};

TEST_F(AnimationTest, PlayingSetsOneParameterAndClearsTheRest) {
    // The first clip is already on before anything has been played.
    EXPECT_TRUE(animator.parameter("Stand"));
    animator.play("Hop");
    EXPECT_TRUE(animator.parameter("Hop"));
    EXPECT_FALSE(animator.parameter("Stand"));

    // An unknown name still clears the parameters, but the state stays with the last clip that
    // exists.
    animator.play("Fly");
    EXPECT_FALSE(animator.parameter("Hop"));
    EXPECT_EQ(animator.state(), "Hop");
}

TEST_F(AnimationTest, FadesFromThePoseShownEvenWhenInterrupted) {
    EXPECT_NEAR(hipHeight(), 1, kMillimetre);
    animator.play("Crouch");
    engine.run(Animator::kFadeSeconds / 2);
    const float halfway = hipHeight();
    // Half a fade puts the hips midway between 1 and 0.6.
    EXPECT_NEAR(halfway, 0.8f, 0.06f);

    animator.play("Stand");
    engine.step();
    // One frame after the interruption the hips must still be near that height; a fade from the
    // full Crouch pose would jump to 0.6.
    EXPECT_NEAR(hipHeight(), halfway, 0.01f);
    engine.run(Animator::kFadeSeconds);
    EXPECT_NEAR(hipHeight(), 1, kMillimetre);
}

TEST_F(AnimationTest, KeepsTimeUnseenAcrossChangesOfSpeed) {
    animator.play("Hop");
    engine.run(0.5);
    // Playing the current clip again must not restart it. Half a second at speed 1 and a quarter
    // at speed 2 make one second, the top of the hop: 1 + 1 = 2.
    animator.play("Hop");
    animator.setSpeed(2);
    engine.run(0.25);
    EXPECT_NEAR(hipHeight(), 2, 0.01f);
}

TEST_F(AnimationTest, APlantedFootStaysPutWhileTheKneeBendsForward) {
    // The bone objects are added before the copy is made, since the checks look them up among the
    // children of the copy.
    skeleton.addBoneObject("Foot");
    skeleton.addBoneObject("Shin");
    GameObject& copy = figure.copy();
    copy.get<Animator>()->play("Crouch");
    engine.run(1);
    copy.get<Skeleton>()->pose();

    EXPECT_LT(glm::length(copy.findChild("Foot")->position()), kMillimetre);
    EXPECT_LT(glm::distance(copy.findChild("Foot")->up(), kUp), kMillimetre);
    // With the hips at 0.6 the knee sits at half that height, 0.3, and the 0.5 long shin pushes it
    // forward by the root of 0.25 - 0.09, which is 0.4.
    EXPECT_LT(glm::distance(copy.findChild("Shin")->position(), Vec3{0, 0.3f, 0.4f}), kMillimetre);
}

TEST(ClipReader, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "a.anim:0: the file has no clip"},
        {"Hips turn 0 0 0", "a.anim:1: a track must follow a clip"},
        {"clip A 1\n\nTail turn 0 0 0", "a.anim:3: there is no bone \"Tail\""},
        {"clip A 1\nHips turn 0 x 0", "a.anim:2: \"x\" is not a number"},
        {"clip A 1\nHips turn 0 0", "a.anim:2: the line ends too early"},
        {"clip A 1\nHips reach 0 0 0", "a.anim:2: \"Hips\" is not the end of a limb"},
        {"clip A 1\nHips move 50: 0 0 0 20: 0 0 0", "a.anim:2: the key \"20:\" is out of order or outside the clip"},
        {"clip A 1 like B", "a.anim:1: no earlier clip is named \"B\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            ClipSet::parse(text, "a.anim", makeRig());
            ADD_FAILURE() << "accepted: " << text;
        } catch (const FileError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace platform
