/*
 * Checks the people of the crowd and the heroine in a running game: the values a passer-by is
 * drawn with, its animations and pace, and how a date begins and ends. Building the fixture starts
 * free play, so a test body finds the world already peopled. The tests change fields of a person
 * directly, call one method, and then read back the person, its Animator or the shared avatar.
 */
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/PlayerData.h"
#include "platform/animation/Animator.h"
#include "support/PlayTest.h"
#include "world/AnimationController.h"
#include "world/BuildObject.h"
#include "world/Human.h"

#include <set>

namespace game {
namespace {

class PassersByTest : public PlayTest {
protected:
    explicit PassersByTest(sex gender = sex::male) { beginFreePlay(gender); }

    // Reads the folder afresh at each call, so the list reflects the people present at that
    // moment. The pointers are borrowed from the scene, and callers use them without a null check.
    static std::vector<Human*> crowd() {
        std::vector<Human*> people;
        for (const GameObject* body : sceneData().humans_folder->childView())
            people.push_back(body->get<Human>());
        return people;
    }

    // The one nearest to the camera, taken out of the crowd's wandering as a person in a conversation is.
    static Human& standing(sex gender) {
        const Vec3 eye = hub().camera_main->position();
        Human* nearest = nullptr;
        // The strict comparison keeps the earlier person on a tie, and the null test lets the
        // first match in without a distance to beat.
        for (Human* person : crowd())
            if (person->sex == gender && (!nearest || glm::distance(person->object().position(), eye) <
                                                          glm::distance(nearest->object().position(), eye)))
                nearest = person;
        if (!nearest)
            throw std::logic_error("the crowd has nobody of that sex");
        // Each call overwrites this, so after two calls only the second person is the chosen one.
        hub().choosedHuman = nearest;
        return *nearest;
    }

    static const Animator& animatorOf(const Component& character) { return *character.object().get<Animator>(); }
};

class WomanPassersByTest : public PassersByTest {
protected:
    WomanPassersByTest() : PassersByTest(sex::female) {}
};

TEST_F(PassersByTest, APasserByIsDrawnWithinTheBoundsOfTheFirstDistrict) {
    // Both ends are inclusive, and a fatter person gets a lower band: fatness 24 gives 15 to 29,
    // 25 gives 7 to 14, 50 gives 0 to 6 and 75 gives 0 to 2.
    const auto charmBounds = [](int fatness) {
        return fatness < 25   ? std::pair{15, 29}
               : fatness < 50 ? std::pair{7, 14}
               : fatness < 75 ? std::pair{0, 6}
                              : std::pair{0, 2};
    };
    for (const Human* person : crowd()) {
        SCOPED_TRACE(person->id + " " + std::to_string(person->fatnessLevel));
        EXPECT_FALSE(person->nameHuman.empty());
        for (const float need : {person->energy, person->emotions, person->food}) {
            EXPECT_GE(need, 50);
            EXPECT_LT(need, 100);
        }
        EXPECT_EQ(person->intox, 0);
        EXPECT_EQ(person->health, 0);
        EXPECT_EQ(person->points_rhetoric, 0);
        EXPECT_GE(person->balance, 10);
        EXPECT_LT(person->balance, 100);
        EXPECT_GE(person->points_intellect, 1);
        EXPECT_LT(person->points_intellect, 10);
        const auto [least, most] = charmBounds(person->fatnessLevel);
        EXPECT_GE(person->points_charm, least);
        EXPECT_LE(person->points_charm, most);
        EXPECT_LT(person->skinSelector, 4);

        EXPECT_LE(person->interests.size(), 6u);
        // A set drops repeats, so equal sizes mean that no interest was drawn twice.
        EXPECT_EQ(std::set(person->interests.begin(), person->interests.end()).size(), person->interests.size());
        ASSERT_EQ(person->structInterestsHuman.size(), person->interests.size());
        for (const std::string& name : person->interests)
            EXPECT_EQ(enumName(person->structInterestsHuman.at(name)), name);
    }
}

TEST_F(PassersByTest, ATimedAnimationHoldsUntilItsEndAndADrunkPersonStaggersWhenIdle) {
    Human& person = standing(sex::male);
    person.intox = 50;
    person.setAnimation("Idle");
    EXPECT_EQ(person.currentAnimation, "Animation_Drunk");
    EXPECT_EQ(animatorOf(person).state(), "Animation_Drunk");

    // Sober again, so that the state after the timed animation is plain Idle. The talk gets 2
    // seconds, and the smile asked for meanwhile is neither played nor queued: at 1.9 s the talk
    // still runs, at 2.1 s the person idles.
    person.intox = 0;
    person.setAnimation("Animation_Talk_1", 2, 0.75f);
    person.setAnimation("Animation_Smile_1");
    game.wait(1.9);
    EXPECT_EQ(animatorOf(person).state(), "Animation_Talk_1");
    EXPECT_FLOAT_EQ(animatorOf(person).speed(), 0.75f);
    game.wait(0.2);
    EXPECT_EQ(animatorOf(person).state(), "Idle");
    EXPECT_FLOAT_EQ(animatorOf(person).speed(), 1);
}

TEST_F(PassersByTest, ADateBeginsOnceAndOnlyItsOwnPartnerCallsItOff) {
    Human& stranger = standing(sex::male);
    Human& partner = standing(sex::female);
    partner.build_date = sceneData().dict_builds.begin()->second->build_data;
    partner.fixDate(120);
    stranger.initiate_date();
    EXPECT_FALSE(stranger.begining_date || avatar().mode_meeting);

    partner.initiate_date();
    EXPECT_TRUE(partner.begining_date && avatar().mode_meeting);
    EXPECT_EQ(partner.typeEventDialog, typeEventDialog::meeting);
    EXPECT_EQ(partner.stepDialog, 1);
    EXPECT_EQ(partner.day_date, 0);
    EXPECT_EQ(partner.time_date + partner.time_date_sms_1 + partner.time_date_finish, 0);
    // A step other than 1 makes a second start visible: had the date begun again, the step would
    // be back at 1.
    partner.stepDialog = 4;
    partner.initiate_date();
    EXPECT_EQ(partner.stepDialog, 4);

    stranger.del_date();
    EXPECT_EQ(avatar().human_dating, &partner);
    EXPECT_TRUE(avatar().mode_meeting);
    partner.del_date();
    EXPECT_FALSE(avatar().human_dating || avatar().mode_meeting || partner.build_date || partner.begining_date);
    EXPECT_EQ(partner.mode, modeHuman::none);
}

TEST_F(PassersByTest, APersonWalksAtThePaceOfItsSexAndItsDrink) {
    struct Case {
        sex gender;
        float intox;
        ModeUnit mode;
        std::string_view animation;
        float speed;
    };
    for (const auto& [gender, intox, mode, animation, speed] : {
             // The controller is handed 0.8 in every row, so the differing speeds are its own
             // choice: a sober man walks at 1, a sober woman at 1.04 and a drunk one at 1.1, while
             // the runs and the idle play at 1.
             Case{sex::male, 0, ModeUnit::walk, "Animation_Walk_Male", 1},
             Case{sex::female, 0, ModeUnit::walk, "Animation_Walk_Female", 1.04f},
             Case{sex::female, 50, ModeUnit::walk, "Animation_Walk_Drunk", 1.1f},
             Case{sex::male, 50, ModeUnit::run, "Animation_Run_Drunk", 1},
             Case{sex::male, 0, ModeUnit::run, "Animation_Run", 1},
             Case{sex::female, 50, ModeUnit::idle, "Animation_Drunk", 1},
         }) {
        SCOPED_TRACE(animation);
        // Rows with the same sex may meet the same person again, so drink and mode are set anew
        // each time.
        Human& person = standing(gender);
        person.intox = intox;
        person.mode = modeHuman::walk;
        person.object().get<AnimationController>()->setAnimHuman(mode, 0.8f);
        EXPECT_EQ(animatorOf(person).state(), animation);
        EXPECT_FLOAT_EQ(animatorOf(person).speed(), speed);
        EXPECT_EQ(person.mode, mode == ModeUnit::idle ? modeHuman::idle : modeHuman::walk);
    }
}

TEST_F(WomanPassersByTest, TheHeroineWalksAtHerPaceAndRaisesDustOnlyWhileRunningSober) {
    AnimationController& controller = *avatar().object().get<AnimationController>();
    const auto dust = [] { return avatar().footstepEffect1->activeSelf() && avatar().footstepEffect2->activeSelf(); };
    controller.setAnimPlayer(ModeUnit::walk, 0.8f);
    EXPECT_EQ(animatorOf(avatar()).state(), "Animation_Walk_Female");
    EXPECT_FLOAT_EQ(animatorOf(avatar()).speed(), 1.2f);
    EXPECT_FALSE(dust());
    controller.setAnimPlayer(ModeUnit::run);
    EXPECT_TRUE(dust());
    // The heroine's drink is kept in the player data, not on the character. The run is requested
    // again afterwards, and now it takes the drunken animation without dust.
    playerData().intox = 50;
    controller.setAnimPlayer(ModeUnit::run);
    EXPECT_EQ(animatorOf(avatar()).state(), "Animation_Run_Drunk");
    EXPECT_FALSE(dust());
    controller.setAnimPlayer(ModeUnit::walk, 0.8f);
    EXPECT_FLOAT_EQ(animatorOf(avatar()).speed(), 1.3f);
}

} // namespace
} // namespace game
