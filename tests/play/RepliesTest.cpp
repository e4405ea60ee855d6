#include "support/TalkTest.h"

#include <set>

namespace game {
namespace {

using Kind = typeDialog;

// The hero makes no first impression, so a woman's points are her effective feelings.
class RepliesTest : public TalkTest {
protected:
    RepliesTest() {
        playerData().points_charm = playerData().points_rhetoric = 0;
        playerData().weight = 70;
    }

    static std::string answer(Human& person, Kind kind, std::shared_ptr<Build> place = nullptr) {
        DialogOption option;
        option.typeDialog = kind;
        option.place = std::move(place);
        person.structDialog["only"] = option;
        person.choosedDialogID = "only";
        return person.getAnswer();
    }

    static Human& woman(int sympathy, int friendship = 0) {
        Human& person = stranger(sex::female);
        person.forgetConversation();
        person.pointsSympathy = sympathy;
        person.pointsFriend = friendship;
        return person;
    }
};

TEST_F(RepliesTest, ChangeAtTheirThresholds) {
    struct Case {
        Kind kind;
        int sympathy, friendship;
        float intox;
        int sympathyGain, friendshipGain;
        // One of the lines that the person may say.
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        {Kind::name,        1,  0,  0, -1, -1, "Slow down."},
        {Kind::name,        2,  0,  0,  0,  0, "My name is "},
        {Kind::fun,         1,  0,  0, -1,  0, "Hee-hee"},
        {Kind::fun,         4,  0,  0,  0,  0, "Cool joke!"},
        {Kind::fun,         5,  0,  0,  1,  0, "You're cool"},
        {Kind::insult,      4,  0,  0, -2, -2, "Stop it!"},
        {Kind::insult,      5,  0,  0,  0,  0, "What an bad boy you are"},
        {Kind::hobby,       4,  0,  0, -1, -1, "We are too little get acquainted!"},
        {Kind::aboutSelf,   5,  0,  0,  1,  1, "What else are you interested in!?"},
        {Kind::ignore,      9,  0,  0, -1,  0, "Do you like me?"},
        {Kind::ignore,     10,  0,  0,  1,  0, "Why are you so silent?"},
        {Kind::tease,       5,  0,  0,  1,  0, "I don't understand you!"},
        {Kind::contacts,    4,  0,  0, -2, -1, "I don't want to talk to you!"},
        {Kind::contacts,    7,  0,  0,  0,  0, "Let's talk a little more..."},
        {Kind::contacts,    8,  0,  0,  0,  0, "Write down my number!"},
        {Kind::offetToSee,  8,  0,  0, -1, -1, "Some other time."},
        {Kind::offetToSee,  9,  0,  0,  0,  0, "Okay, where do you want to meet?"},
        {Kind::kiss,        7,  0,  0, -2,  0, "Hey stop that!"},
        {Kind::kiss,       14,  0,  0, -1,  0, "I'm not ready!"},
        {Kind::kiss,       14, 21,  0, -1,  0, "Let's not spoil our friendship."},
        {Kind::kiss,       15, 40,  0,  1,  0, "(Kissing back)"},
        {Kind::kiss_2,     24,  0, 65, -2,  0, "I'm not ready!"},
        {Kind::kiss_2,     15,  0, 66,  1,  0, "(Reciprocate)"},
        {Kind::kiss_2,     25,  0,  0,  1,  0, "(Reciprocate)"},
        {Kind::kiss_2,     26, 39,  0, -1,  0, "Let's not spoil our friendship."},
        {Kind::sex,        49,  0, 75,  0,  0, "Let's not rush things!"},
        {Kind::sex,        40,  0, 76,  0,  0, "Reciprocate❤️"},
        {Kind::sex,        50,  0,  0,  0,  0, "Reciprocate❤️"},
        {Kind::place,      34, 24,  0,  0,  0, "(Need sympathy points: 35)"},
        {Kind::place,      35,  0,  0,  0,  0, "What time do you want to meet?"},
        {Kind::place,       0, 25,  0,  0,  0, "What time do you want to meet?"},
        {Kind::done,        5,  4,  0,  1,  0, "..."},
    };
    // clang-format on
    const auto home = firstBuilding(typeBuilds::apartment).build_data;
    for (const Case& each : cases) {
        SCOPED_TRACE(format("{} at {}", enumName(each.kind), each.sympathy));
        std::string heard;
        for (int round = 0; round < 100; ++round) {
            Human& person = woman(each.sympathy, each.friendship);
            person.intox = each.intox;
            playerData().emotions = 50;
            heard += answer(person, each.kind, home) + "|";
            ASSERT_EQ(person.pointsSympathy - each.sympathy, each.sympathyGain);
            ASSERT_EQ(person.pointsFriend - each.friendship, each.friendshipGain);
            ASSERT_EQ(playerData().emotions, 50 + 1.5f * float(each.sympathyGain + each.friendshipGain));
        }
        EXPECT_TRUE(contains(heard, each.line));
    }
}

TEST_F(RepliesTest, TheFirstImpressionCountsDoubleForAMan) {
    Human& man = stranger(sex::male);
    man.pointsSympathy = 3;
    playerData().points_charm = 5;
    man.getVisualSympathy();
    EXPECT_EQ(man.effectiveSympathy(), 10);

    playerData().intox = 60;
    playerData().weight = 90;
    man.getVisualSympathy();
    EXPECT_EQ(man.sympathy, typeVisualSympathy::veryBad);
}

TEST_F(RepliesTest, OnlyAFirstMeetingOutsideTheTutorialCanFail) {
    const auto fails = [](int sympathy, int step, typeEventDialog kind) {
        Human& person = woman(sympathy);
        person.typeEventDialog = kind;
        person.stepDialog = step;
        answer(person, Kind::whatsapp);
        return person.statusDialog == statusDialog::end;
    };
    EXPECT_FALSE(fails(-2, 10, typeEventDialog::firstDialog));
    EXPECT_TRUE(fails(-3, 1, typeEventDialog::firstDialog));
    EXPECT_TRUE(fails(0, 11, typeEventDialog::firstDialog));
    EXPECT_FALSE(fails(-3, 11, typeEventDialog::mobile));
    playerData().task_tutorial_number = 5;
    EXPECT_FALSE(fails(-3, 11, typeEventDialog::firstDialog));
}

TEST_F(RepliesTest, AFriendAndAPartnerAreCountedOnce) {
    Human& person = woman(10, 25);
    for (const Kind kind : {Kind::hello, Kind::contacts, Kind::hello})
        answer(person, kind);
    EXPECT_EQ(person.typeRapport, typeRapport::friend_);

    for (const int sympathy : {50, 45, 50, 50})
        answer(woman(sympathy, 25), Kind::sex);
    EXPECT_EQ(person.typeRapport, typeRapport::girlfriend);
    EXPECT_EQ(playerData().count_friends, 1);
    EXPECT_EQ(playerData().count_loves, 1);
}

TEST_F(RepliesTest, ASetOfOptionsHasItsSizeAndAtMostOneThatTakesRhetoric) {
    struct Case {
        typeEventDialog event;
        int step, size;
        std::set<Kind> never;
    };
    const Case cases[] = {
        {typeEventDialog::firstDialog, 0, 0, {}},
        {typeEventDialog::firstDialog, 1, 4, {Kind::talkAboutInterest, Kind::kiss_2}},
        {typeEventDialog::firstDialog, 6, 4, {Kind::contacts, Kind::name}},
        {typeEventDialog::firstDialog, 7, 4, {Kind::hello}},
        {typeEventDialog::mobile, 7, 4, {Kind::kiss, Kind::smile}},
        {typeEventDialog::meeting, 7, 6, {Kind::sex, Kind::treat}},
    };
    for (const Case& each : cases) {
        for (int round = 0; round < 100; ++round) {
            Human& person = woman(0);
            person.typeEventDialog = each.event;
            person.stepDialog = each.step;
            person.getDialog();
            ASSERT_EQ(std::ssize(person.structDialog), each.size);
            int needs = 0;
            for (const auto& [key, option] : person.structDialog) {
                needs += option.needRhetoric > 0;
                ASSERT_FALSE(option.text.empty() || each.never.contains(option.typeDialog)) << option.text;
            }
            ASSERT_LE(needs, 1);
        }
    }
}

TEST_F(RepliesTest, ATreatAtHomeComesOutOfTheKitchen) {
    BuildObject& flat = firstBuilding(typeBuilds::apartment);
    Build& home = *(playerData().realty[flat.idBuild] = std::make_shared<Build>(*flat.build_data));
    Human& person = contact(sex::female, 40);
    beginDate(person, flat);
    answer(person, Kind::treat);
    EXPECT_TRUE(person.negative_);

    home.save_Product("productAlco_1", 1);
    EXPECT_TRUE(contains(answer(person, Kind::treat), "I'll take a"));
    waitFor([] { return hub().speedTime == 1; });
    EXPECT_GT(person.intox, 0);
    answer(person, Kind::treat);
    EXPECT_TRUE(person.negative_) << "the bottle is empty";
}

} // namespace
} // namespace game
