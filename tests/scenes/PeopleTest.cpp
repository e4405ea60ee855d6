/*
 * Checks the models of people: that the avatars and the crowd have the parts, clips and meshes
 * that are looked up by name, that shadow casters keep to the shape of their part, and that feet
 * hold their place while walking. Tests that dress, move or put a hat on a figure do so on a copy,
 * so the models that People hands out stay unchanged for the others.
 */
#include "scenes/people/People.h"

#include "data/Enums.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"
#include "world/ModularCharacter.h"

#include <set>

namespace game {
namespace {

// Gives an empty list for a missing group as well as for one without children; the check on beards
// relies on this for the woman.
std::vector<std::string> childNames(const GameObject& root, std::string_view group) {
    std::vector<std::string> names;
    if (const GameObject* found = root.findChild(group))
        for (const GameObject* child : found->children())
            names.push_back(child->name());
    // The set drops repeated names, so it is smaller than the list as soon as one occurs twice.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << "a name is used twice in " << group;
    return names;
}

// The path must lead to an object with a skinned renderer. The pointer returned is the renderer's
// own and may be null, which the test of the passers-by checks for.
const MeshPtr& meshOf(const GameObject& root, std::string_view path) {
    return root.findChild(path)->get<SkinnedMeshRenderer>()->mesh;
}

class PeopleTest : public EngineTest {};

TEST_F(PeopleTest, TheAvatarsHaveEveryGroupThatLooksAreMadeOf) {
    for (const bool female : {false, true}) {
        const GameObject& avatar = female ? People::femaleAvatar() : People::maleAvatar();
        for (int set = 1; set <= 11; ++set) {
            for (int group = 1; group <= 3; ++group)
                EXPECT_GE(childNames(avatar, format("Set_{}/ExtraSet_{}", set, group)).size(), 3u) << set;
            // Set_10 is the yardstick: every set must have the same skin parts in the same order,
            // so the count of five checked below holds for all of them.
            EXPECT_EQ(childNames(avatar, format("Set_{}/Skin", set)), childNames(avatar, "Set_10/Skin"));
        }
        EXPECT_EQ(childNames(avatar, "Set_10/Skin").size(), 5u);
        EXPECT_EQ(childNames(avatar, "Head").size(), 25u);
        // The woman's hairstyles lie directly under "Hairstyles", the man's one level deeper, next
        // to his beards.
        EXPECT_GE(childNames(avatar, female ? "Hairstyles" : "Hairstyles/Hairstyles").size(), 10u);
        EXPECT_EQ(childNames(avatar, "Hairstyles/Beards").empty(), female);
        for (const char* group :
             {"Glasses", "Watches", "Headphones", "Sunglasses", "Hats", "Earrings", "Chokers", "Bracelets"})
            EXPECT_FALSE(childNames(avatar, format("Accessories/{}", group)).empty()) << group;
        EXPECT_TRUE(avatar.findDescendant("Bag") && avatar.findDescendant("Fingers.R"));
    }
}

TEST_F(PeopleTest, TheAvatarsWearTheOutfitOfANewGame) {
    const GameObject& man = People::maleAvatar();
    for (const char* path : {"Set_10/ExtraSet_1/Vormel_Male_Item_1_2", "Set_10/ExtraSet_2/Vormel_Male_Item_1",
                             "Set_10/ExtraSet_3/Vormel_Male_Item_1", "Hairstyles/Hairstyles/Vormel_Male_Hairstyle_01A"})
        EXPECT_TRUE(man.findChild(path) && man.findChild(path)->activeSelf()) << path;
    const GameObject& woman = People::femaleAvatar();
    for (const char* path : {"Set_10/ExtraSet_1/Vormel_Female_Item_4", "Set_10/ExtraSet_2/Vormel_Female_Item_3",
                             "Set_10/ExtraSet_3/Vormel_Female_Item_3", "Hairstyles/Vormel_Female_Hairstyle_10A"})
        EXPECT_TRUE(woman.findChild(path) && woman.findChild(path)->activeSelf()) << path;
}

TEST_F(PeopleTest, EveryAnimationOfTheRulesHasAClip) {
    const Animator& animator = *People::maleCrowd().front()->get<Animator>();
    // Goes through the enum by number, from 0 to Animation_Run_Drunk, so a value added after that
    // one is not checked until the bound is moved. The parameter must have the enum's name.
    for (int value = 0; value <= static_cast<int>(TypeAnimations::Animation_Run_Drunk); ++value)
        EXPECT_TRUE(animator.hasParameter(enumName(static_cast<TypeAnimations>(value)))) << value;
}

TEST_F(PeopleTest, NoDrawLeavesAPasserByUndressed) {
    constexpr int kDraws = 12;
    using enum CharacterPart;
    for (const auto& models : {People::maleCrowd(), People::femaleCrowd()})
        for (const GameObject* model : models) {
            const GameObject& person = model->copy();
            ModularCharacter& character = *person.get<ModularCharacter>();
            EXPECT_EQ(character.variantCount(head), 25);
            // Lists what a model must wear. A dress takes the place of shirt and lower garment;
            // without one, a shirt is needed together with a skirt if the model has any, or else
            // pants.
            std::vector<std::pair<CharacterPart, const char*>> needed{{hair, "Hair"}, {skin, "Skin"}, {shoes, "Shoes"}};
            if (character.has(dress))
                needed.push_back({dress, "Dress"});
            else
                needed.insert(
                    needed.end(),
                    {{shirt, "Shirt"}, character.has(skirt) ? std::pair{skirt, "Skirt"} : std::pair{pants, "Pants"}});
            for (const auto& [part, name] : needed)
                for (int draw = 0; draw < kDraws; ++draw) {
                    // The draws run from 0 to 11 for every part, so one with fewer than 12
                    // variants also gets numbers beyond its count and must still end up with a
                    // mesh.
                    character.apply(part, draw);
                    ASSERT_TRUE(character.has(part) && meshOf(person, name)) << model->name() << " " << name;
                }
        }
}

TEST_F(PeopleTest, EveryMeshOfTheAvatarIsSound) {
    for (const GameObject* avatar : {&People::maleAvatar(), &People::femaleAvatar()})
        for (const SkinnedMeshRenderer* part : avatar->getAllInChildren<SkinnedMeshRenderer>()) {
            const MeshData& mesh = part->mesh->data();
            // A vertex passes within 2.1 of the origin and with a normal between 0.99 and 1.01
            // long. A value that is not a number fails too, since its comparisons are false.
            const auto sound = [](const Vertex& vertex) {
                return glm::length(vertex.position) < 2.1f && std::abs(glm::length(vertex.normal) - 1) < 0.01f;
            };
            EXPECT_TRUE(!mesh.indices.empty() && mesh.skin.size() == mesh.vertices.size() &&
                        std::ranges::all_of(mesh.vertices, sound))
                << part->object().path();
        }
}

// A shadow must not stand out from its figure, nor come from a figure of another size.
TEST_F(PeopleTest, EveryPartCastsItsShadowWithFewerFacesInItsOwnShape) {
    std::vector<const GameObject*> figures{&People::maleAvatar(), &People::femaleAvatar()};
    for (const auto& crowd : {People::maleCrowd(), People::femaleCrowd()})
        figures.insert(figures.end(), crowd.begin(), crowd.end());
    for (const GameObject* figure : figures)
        for (const SkinnedMeshRenderer* part : figure->getAllInChildren<SkinnedMeshRenderer>()) {
            // A part of a figure may have no mesh at the moment, and then it has no shadow to
            // compare.
            if (!part->mesh)
                continue;
            ASSERT_TRUE(part->mesh->caster()) << part->object().path();
            const MeshData& mesh = part->mesh->data();
            const MeshData& caster = part->mesh->caster()->data();
            const Bounds shape = mesh.bounds();
            const Bounds shadow = caster.bounds();
            // Fewer curls and strands lie a little otherwise.
            constexpr float kSlack = 0.02f;
            EXPECT_LE(caster.indices.size(), mesh.indices.size()) << part->object().path();
            EXPECT_EQ(caster.skin.size(), caster.vertices.size()) << part->object().path();
            // A caster without faces passes, as it has no shape to compare. Otherwise its box may
            // reach past the part's by less than kSlack: a part that ends at 1.80 allows a shadow
            // to just under 1.82.
            EXPECT_TRUE(caster.indices.empty() || (glm::all(glm::greaterThan(shadow.min, shape.min - kSlack)) &&
                                                   glm::all(glm::lessThan(shadow.max, shape.max + kSlack))))
                << part->object().path();
        }
}

TEST_F(PeopleTest, AHatPressesTheHairUntilItIsTakenOff) {
    const GameObject& man = People::maleAvatar().copy();
    // Looks the mesh up anew at each call, so the height is right even if the hat makes the
    // renderer use another mesh.
    const auto hairHeight = [&] {
        return meshOf(man, "Hairstyles/Hairstyles/Vormel_Male_Hairstyle_01A")->bounds().max.y;
    };
    GameObject& hat = *man.findChild("Accessories/Hats")->child(0);
    const float free = hairHeight();
    hat.setActive(true);
    // The hair must end more than 0.01 below the top of the hat: under a hat that reaches 1.90, it
    // has to stay below 1.89.
    EXPECT_LT(hairHeight(), hat.get<SkinnedMeshRenderer>()->mesh->bounds().max.y - 0.01f);
    hat.setActive(false);
    EXPECT_EQ(hairHeight(), free);
}

TEST_F(PeopleTest, AFootOnTheGroundDoesNotSlide) {
    struct Gait {
        const char* clip;
        float speed;
        float scale;
    };
    // Clip, speed and scale belong together: a larger figure covers more ground with each stride,
    // so changing one of them alone makes the feet slide.
    for (const auto& [clip, speed, scale] : {Gait{"Animation_Walk_Male", 1.4f, 1.2f},
                                             {"Animation_Walk_Female", 1.4f, 1.6f},
                                             {"Animation_Walk_Drunk", 0.8f, 1.4f},
                                             {"Animation_Run", 7, 1.4f}}) {
        GameObject& person = People::maleCrowd().front()->copy();
        person.setLocalScale(Vec3{scale});
        Skeleton& skeleton = *person.get<Skeleton>();
        const GameObject& foot = skeleton.addBoneObject("Foot.R");
        // The height of the foot at rest, read before the clip starts, plus a small margin. Below
        // it the foot counts as standing on the ground.
        const float standing = foot.position().y + 0.005f;
        person.get<Animator>()->play(clip);

        float slid = 0;
        float travelled = 0;
        for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
            const Vec3 before = foot.position();
            // The figure is moved first, then the step advances the animation and pose brings the
            // bones up to date. Only after that does the foot's position show both movements.
            person.setPosition(person.position() + kForward * speed * Time::kFrameSeconds);
            engine.step();
            skeleton.pose();
            // Leaves out the first two frames and counts a frame only if the foot was low at both
            // its start and its end, so the swing of the leg is not taken for sliding.
            if (frame > 1 && before.y < standing && foot.position().y < standing) {
                slid += glm::distance(before, foot.position());
                travelled += speed * Time::kFrameSeconds;
            }
        }
        // The foot may slide less than a tenth of the way covered while it stands: under 0.14 for
        // 1.4 travelled. If it never came down, both sums are 0 and the strict comparison fails.
        EXPECT_LT(slid, travelled * 0.1f) << clip;
    }
}

} // namespace
} // namespace game
