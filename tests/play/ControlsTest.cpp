/*
 * Checks how the joystick drives the avatar's movement and animation. One test drags the knob with
 * a finger, and the others set posInput directly; after a step of the game the animator's state
 * and the avatar's position show the result.
 */
#include "core/GameUI.h"
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Terrain.h"
#include "platform/ui/Interface.h"
#include "support/PlayTest.h"
#include "world/CharacterControl.h"
#include "world/ManagerJoystick.h"

namespace game {
namespace {

// A heroine on a phone, whose walk shows the joystick's pace.
class ControlsTest : public PlayTest {
protected:
    ControlsTest() { beginFreePlay(sex::female); }

    static ManagerJoystick& joystick() { return *hub().managerJoystick; }
    static const Animator& animator() { return *avatar().object().get<Animator>(); }
    Rect shown(const std::string& target) const { return Interface::visibleRect(*game.find(target)); }
};

TEST_F(ControlsTest, TheKnobStopsAtTheRimAndLetsGoWhenTheMenuOpens) {
    const Rect pad = shown("managerJoystick");
    Interface::pointerDown(0, pad.center());
    // The finger goes a whole pad height up from the centre, twice as far as the rim. The input
    // stops at 1 and the knob's centre at the pad's upper edge. Pixels count downward, so up is a
    // minus here but a plus in posInput.
    Interface::pointerMove(0, pad.center() - Vec2{0, pad.height});
    game.step();
    EXPECT_NEAR(joystick().posInput.x, 0, 1e-5f);
    EXPECT_NEAR(joystick().posInput.y, 1, 1e-5f);
    EXPECT_NEAR(shown("imgJoysstick").center().y, pad.y, 1);
    EXPECT_EQ(animator().state(), "Animation_Run");

    // The finger is still down when the menu opens, so the knob has to return to the centre
    // without a lift.
    gameUI().open_MenuPause();
    game.step();
    EXPECT_EQ(joystick().posInput, Vec2{0});
    EXPECT_NEAR(glm::distance(shown("imgJoysstick").center(), pad.center()), 0, 1);
    EXPECT_EQ(animator().state(), "Idle");
    Interface::pointerUp(0, pad.center() - Vec2{0, pad.height});
}

TEST_F(ControlsTest, AGentlePushWalksAtItsPaceAndAFirmOneRuns) {
    for (const Vec2 push : {Vec2{0, 0.2f}, {0, 0.3f}, {0.2f, 0.2f}, {-0.3f, 0.1f}, {0.5f, 0}, {0, -1}}) {
        SCOPED_TRACE(push.x);
        SCOPED_TRACE(push.y);
        joystick().posInput = push;
        game.step();
        const Vec3 motion = CharacterControl::motionFor(push);
        // Walking or running is decided by the motion that motionFor makes of the push, not by the
        // push itself: both of its parts must stay below 0.45 to walk.
        if (std::abs(motion.x) < 0.45f && std::abs(motion.z) < 0.45f) {
            EXPECT_EQ(animator().state(), "Animation_Walk_Female");
            // A straight push walks at the full 1.5, and the smaller part of a slanting one slows
            // it: {0.2, 0.2} gives 1.5 * 0.8 = 1.2.
            EXPECT_FLOAT_EQ(animator().speed(), 1.5f * (1 - std::min(std::abs(push.x), std::abs(push.y))));
        } else {
            EXPECT_EQ(animator().state(), "Animation_Run");
        }
    }
    joystick().posInput = Vec2{0};
}

TEST_F(ControlsTest, ThePhoneKeepsTheHeroineStillAndAFallIsCaughtByTheGround) {
    const Vec3 start = avatar().object().position();
    hub().type_place = TypePlace::panel_menu;
    joystick().posInput = {0, 1};
    game.wait(0.5);
    EXPECT_EQ(avatar().object().position(), start);
    EXPECT_EQ(animator().state(), "Idle");
    // The stick is let go before the place changes back, or the avatar would start to run.
    joystick().posInput = Vec2{0};
    hub().type_place = TypePlace::main;

    // Five units below the start is under the ground; a single step must lift the avatar back to
    // the terrain's height.
    avatar().object().setPosition(start - kUp * 5.0f);
    game.step();
    EXPECT_FLOAT_EQ(avatar().object().position().y, hub().locationManager->terrain_->height());
}

} // namespace
} // namespace game
