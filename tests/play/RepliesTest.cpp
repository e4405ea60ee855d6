/*
 * Puts people into a chosen state of sympathy, friendship and drink, has them answer one option,
 * and checks the line they say, the points it moves, the rapport it brings and the date it fixes.
 * answer() plants the option and asks for the reply, while someone() resets a person so that an
 * exchange can be repeated. Where lines are drawn at random, a hundred replies are gathered before
 * judging. Emotions, counts of friends and loves, and the current date are shared through the
 * player data and the avatar.
 */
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

    // Each call overwrites the option under the same key and chooses it, so no dialog has to be
    // built first. Only the kind and the place are set; the rest of the option keeps its defaults.
    static std::string answer(Human& person, Kind kind, std::shared_ptr<Build> place = nullptr) {
        DialogOption option;
        option.typeDialog = kind;
        option.place = std::move(place);
        person.structDialog["only"] = option;
        person.choosedDialogID = "only";
        return person.getAnswer();
    }

    // Somebody without interests, out of any conversation.
    static Human& someone(sex gender, int sympathy, int friendship) {
        // The conversation is forgotten before the points are set. Interests live in two
        // containers that go by the same names, so both are cleared. Drink, charm and rapport are
        // not set here; a caller that needs them fixed has to do it itself.
        Human& person = stranger(gender);
        person.forgetConversation();
        person.pointsSympathy = sympathy;
        person.pointsFriend = friendship;
        person.structInterestsHuman.clear();
        person.interests.clear();
        return person;
    }

    static Human& woman(int sympathy, int friendship = 0) { return someone(sex::female, sympathy, friendship); }
};

TEST_F(RepliesTest, ChangeAtTheirThresholds) {
    // A row gives the starting state and then the changes expected in every round. Many rows come
    // in twos on either side of a threshold, such as a woman's kiss at 7 and at 8 points.
    struct Case {
        Kind kind;
        // Either may be enough by itself: Kind::place is refused at 34 and 24, but agreed to at 35
        // and 0 or at 0 and 25.
        int sympathy, friendship;
        // Enough drink stands in for sympathy: kiss_2 fails at 24 points with 65 but succeeds at
        // 15 with 66, and sex fails at 49 with 75 but succeeds at 40 with 76.
        float intox;
        int sympathyGain, friendshipGain;
        // One of the lines that the person may say, and one that the person never says.
        const char* line;
        const char* never = nullptr;
        typeRapport becomes = typeRapport::none;
        sex who = sex::female;
        // Charm of the person, not of the hero: 9 and 10 lie on either side of the change in a
        // woman's reply to a compliment.
        int ownCharm = 0;
    };
    using enum typeRapport;
    // clang-format off
    const Case cases[] = {
        {Kind::none,        2,  0,  0,  0,  0, "Understand", "Tell me something else...."},
        {Kind::none,        3,  0,  0,  0,  0, "Tell me something else...."},
        {Kind::none,        2, 25,  0,  0,  0, "Understand", nullptr, friend_},
        {Kind::none,       50,  0,  0,  0,  0, "I'd love to get to know you better.", nullptr, girlfriend},
        {Kind::hello,       2,  0,  0,  0,  0, "Hello!", "And I keep thinking"},
        {Kind::hello,       3,  0,  0,  0,  0, "And I keep thinking, will you come to meet me or not..."},
        {Kind::hello,      10, 24,  0,  0,  0, "Hi, how are you!?"},
        {Kind::hello,      10, 25,  0,  0,  0, "Hi, how are you!?", nullptr, friend_},
        {Kind::hello,       5,  0,  0,  0,  0, "Hello!", "And I keep thinking", none, sex::male},
        {Kind::name,        1,  0,  0, -1, -1, "Slow down."},
        {Kind::name,        2,  0,  0,  0,  0, "My name is "},
        {Kind::fun,         1,  0,  0, -1,  0, "Hee-hee", "Ha-ha"},
        {Kind::fun,         2,  0,  0,  0,  0, "Cool joke!"},
        {Kind::fun,         4,  0,  0,  0,  0, "Cool joke!", "You're cool"},
        {Kind::fun,         5,  0,  0,  1,  0, "You're cool"},
        {Kind::fun,         0,  5,  0,  0,  1, "Sounds cool, huh", "Hee-hee", none, sex::male},
        {Kind::compliment,  1,  0,  0,  0,  0, "Yes, I know!", "(Confused)", none, sex::female, 10},
        {Kind::compliment,  1,  0,  0,  0,  0, "(Confused)", "It's too trivial!", none, sex::female, 9},
        {Kind::compliment,  5,  0,  0,  0,  0, "How sweet... do you often come to people like this?", "I like you too!"},
        {Kind::compliment,  6,  0,  0,  0,  0, "I like you too!"},
        {Kind::compliment,  5,  0,  0,  0,  0, "Thanks...", "(Confused)", none, sex::male},
        {Kind::insult,      4,  0,  0, -2, -2, "Stop it!"},
        {Kind::insult,      5,  0,  0,  0,  0, "What an bad boy you are"},
        {Kind::insult,      3,  0,  0,  0,  0, "...", nullptr, none, sex::male},
        {Kind::hobby,       4,  0,  0, -1, -1, "We are too little get acquainted!"},
        {Kind::interest,    5,  0,  0,  1,  1, "I don't have any hobbies right now."},
        {Kind::aboutSelf,   4,  0,  0, -1, -1, "Enough of this!"},
        {Kind::aboutSelf,   5,  0,  0,  1,  1, "What else are you interested in!?"},
        {Kind::ignore,      3,  0,  0, -1,  0, "Are you okay?", "Why are you so silent?"},
        {Kind::ignore,      4,  0,  0, -1,  0, "Why are you so silent?", "Are you okay?"},
        {Kind::ignore,      9,  0,  0, -1,  0, "Do you like me?"},
        {Kind::ignore,     10,  0,  0,  1,  0, "Why are you so silent?"},
        {Kind::ignore,      5, 10,  0,  0,  1, "Tell me something...", "Do you like me?", none, sex::male},
        {Kind::smile,       1,  0,  0,  0,  0, "(Turning away)", "(Smiling)"},
        {Kind::smile,       2,  0,  0,  0,  0, "(Smiling)", "(Turning away)"},
        {Kind::smile,       1,  0,  0,  0,  0, "...", nullptr, none, sex::male},
        {Kind::persistence, 4,  0,  0, -1, -1, "Stop doing that!"},
        {Kind::persistence, 5,  0,  0,  0,  0, "I like your persistence!"},
        {Kind::tease,       4,  0,  0, -1,  0, "That one actually hurt a little."},
        {Kind::tease,       5,  0,  0,  1,  0, "I don't understand you!"},
        {Kind::tease,       6,  0,  0,  1,  0, "Cool joke, have to remember!"},
        {Kind::whatsapp,    8,  0,  0,  0,  0, "Everything is cool!", "Great to hear from you."},
        {Kind::whatsapp,    9,  0,  0,  0,  0, "Great to hear from you."},
        {Kind::talkAboutInterest, 5, 0, 0, -1, -1, "That's not for me..."},
        {Kind::talkAboutInterest, 6, 0, 0,  0,  0, "Can I change the subject?", "That's not for me..."},
        {Kind::contacts,    4,  0,  0, -2, -1, "I don't want to talk to you!"},
        {Kind::contacts,    7,  0,  0,  0,  0, "Let's talk a little more..."},
        {Kind::contacts,    8,  0,  0,  0,  0, "Write down my number!", nullptr, familiar},
        {Kind::offetToSee,  8,  0,  0, -1, -1, "Some other time."},
        {Kind::offetToSee,  9,  0,  0,  0,  0, "Okay, where do you want to meet?"},
        {Kind::kiss,        7,  0,  0, -2,  0, "Hey stop that!"},
        {Kind::kiss,        8,  0,  0, -1,  0, "We really don't know each other very well..."},
        {Kind::kiss,       14,  0,  0, -1,  0, "I'm not ready!"},
        {Kind::kiss,       14, 21,  0, -1,  0, "Let's not spoil our friendship."},
        {Kind::kiss,       15, 40,  0,  1,  0, "(Kissing back)", nullptr, friend_},
        {Kind::kiss_2,     24,  0, 65, -2,  0, "I'm not ready!"},
        {Kind::kiss_2,     15,  0, 66,  1,  0, "(Reciprocate)"},
        {Kind::kiss_2,     25,  0,  0,  1,  0, "(Reciprocate)"},
        {Kind::kiss_2,     26, 39,  0, -1,  0, "Let's not spoil our friendship.", nullptr, friend_},
        {Kind::sex,        49,  0, 75,  0,  0, "Let's not rush things!"},
        {Kind::sex,        40,  0, 76,  0,  0, "Reciprocate❤️", nullptr, girlfriend},
        {Kind::sex,        50,  0,  0,  0,  0, "Reciprocate❤️", nullptr, girlfriend},
        {Kind::sex,        25,  0,  0,  0,  0, "Reciprocate❤️", nullptr, boyfriend, sex::male},
        {Kind::place,      34, 24,  0,  0,  0, "(Need sympathy points: 35)"},
        {Kind::place,      35,  0,  0,  0,  0, "What time do you want to meet?"},
        {Kind::place,       0, 25,  0,  0,  0, "What time do you want to meet?", nullptr, friend_},
        {Kind::done,        5,  4,  0,  1,  0, "..."},
        {Kind::finishMobile, 0, 0,  0,  0,  0, "Good talking to you."},
        {Kind::extraAction_3, 0, 0, 0,  0,  0, "Aa.. stop embarrassing me!"},
        {Kind::extraAction_3, 0, 0, 0,  0,  0, "You're just an amazing person...", "Aa.. stop", none, sex::male},
    };
    // clang-format on
    const auto home = firstBuilding(typeBuilds::apartment).build_data;
    for (const Case& each : cases) {
        SCOPED_TRACE(
            format("{} at {}/{} by a {}", enumName(each.kind), each.sympathy, each.friendship, enumName(each.who)));
        std::string heard;
        // A line is picked at random from several, so the replies of a hundred rounds are joined
        // and searched afterwards: the expected line has to turn up at least once and the excluded
        // one not at all. The changes in points are not random and are asserted in each round.
        for (int round = 0; round < 100; ++round) {
            // Reset in each round, or the gains would add up and the person would drift across the
            // threshold being checked.
            Human& person = someone(each.who, each.sympathy, each.friendship);
            person.intox = each.intox;
            person.points_charm = each.ownCharm;
            person.typeRapport = typeRapport::none;
            playerData().emotions = 50;
            heard += answer(person, each.kind, home) + "|";
            ASSERT_EQ(person.pointsSympathy - each.sympathy, each.sympathyGain);
            ASSERT_EQ(person.pointsFriend - each.friendship, each.friendshipGain);
            // Emotions move by one and a half times the sum of both changes: an insult at 4 points
            // costs 2 and 2, so they fall by 6 to 44.
            ASSERT_EQ(playerData().emotions, 50 + 1.5f * float(each.sympathyGain + each.friendshipGain));
            ASSERT_EQ(person.typeRapport, each.becomes);
        }
        EXPECT_TRUE(contains(heard, each.line)) << heard.substr(0, 200);
        if (each.never) {
            EXPECT_FALSE(contains(heard, each.never));
        }
    }
}

TEST_F(RepliesTest, ADateIsFixedOnTheWholeHourAndMayFallOnTheNextDay) {
    struct Case {
        Kind kind;
        float now;
        int daysLater;
        float start;
    };
    // The start lies one to three hours ahead, rounded to the nearest hour with half past going
    // up: 22:30 plus one is 23:30 and becomes 0:00 of the next day, while 20:29 plus three is
    // 23:29 and becomes 23:00.
    const Case cases[] = {
        {Kind::time_1, at(12), 0, at(13)},    {Kind::time_2, at(23, 20), 1, at(1)},
        {Kind::time_1, at(22, 30), 1, at(0)}, {Kind::time_3, at(20, 29), 0, at(23)},
        {Kind::time_3, at(21), 1, at(0)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(format("{} at {}", enumName(each.kind), each.now));
        playerData().timeValue = each.now;
        Human& person = woman(0);
        EXPECT_EQ(answer(person, each.kind), "Great, see you!");
        EXPECT_EQ(person.statusDialog, statusDialog::end);
        EXPECT_EQ(avatar().human_dating, &person);
        EXPECT_EQ(person.day_date, playerData().day + each.daysLater);
        EXPECT_EQ(person.time_date, each.start);
        // Counted on from the start without wrapping at midnight, even for a date at 23:00.
        EXPECT_EQ(person.time_date_sms_1, each.start + 60);
        EXPECT_EQ(person.time_date_finish, each.start + 120);
        // Ends the date, so that the next row fixes one of its own.
        person.del_date();
    }
}

TEST_F(RepliesTest, AMessageIsAGreetingWithASmileThatGrowsWithSympathy) {
    struct Case {
        sex who;
        int points;
        typeVisualSympathy impression;
        const char* smile;
    };
    using enum typeVisualSympathy;
    // A woman's smile changes at 25, 35, 45 and 60 points. A man needs fewer: 30 already gives him
    // the last smile, which she does not get at 59.
    const Case cases[] = {
        {sex::female, 24, normal, ":)"},  {sex::female, 25, normal, ";)"},    {sex::female, 30, veryGood, ";)"},
        {sex::female, 35, normal, ":*"},  {sex::female, 44, normal, ":*"},    {sex::female, 45, normal, ";**"},
        {sex::female, 59, normal, ";**"}, {sex::female, 60, normal, "(^*^)"}, {sex::male, 20, ideal, ";**"},
        {sex::male, 12, normal, ":)"},    {sex::male, 30, normal, "(^*^)"},
    };
    const std::set<std::string> greetings = {"Hi, how are you?!", "Hi, we had a great chat then, let's see you",
                                             "Hi, call me please!", "Hi, I missed you..."};
    for (const Case& each : cases) {
        SCOPED_TRACE(format("{} {}", enumName(each.who), each.points));
        Human& person = someone(each.who, each.points, 0);
        person.sympathy = each.impression;
        std::set<std::string> heard;
        // Enough rounds that the greeting kept for women is all but sure to turn up, as the last
        // check needs.
        for (int round = 0; round < 100; ++round) {
            const std::string text = person.getRandomSMS();
            ASSERT_TRUE(text.ends_with(each.smile)) << text;
            heard.insert(text.substr(0, text.size() - std::string_view(each.smile).size()));
        }
        // includes() needs sorted ranges, which a set gives. It shows that no other greeting was
        // heard, not that each one was.
        EXPECT_TRUE(std::ranges::includes(greetings, heard));
        EXPECT_EQ(heard.contains("Hi, I missed you..."), each.who == sex::female);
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
    // The impression is stored on the man, so it has to be formed again after the hero's drink and
    // weight change.
    man.getVisualSympathy();
    EXPECT_EQ(man.sympathy, typeVisualSympathy::veryBad);
}

TEST_F(RepliesTest, OnlyAFirstMeetingOutsideTheTutorialCanFail) {
    // Kind::whatsapp moves no points in the table above, so the outcome rests on the sympathy,
    // step and event given here.
    const auto fails = [](int sympathy, int step, typeEventDialog kind) {
        Human& person = woman(sympathy);
        person.typeEventDialog = kind;
        person.stepDialog = step;
        answer(person, Kind::whatsapp);
        return person.statusDialog == statusDialog::end;
    };
    // A first meeting fails at -3 points already in step 1, and at step 11 even with 0 points,
    // while -2 at step 10 still passes. On the phone or within the tutorial, -3 at step 11 ends
    // nothing.
    EXPECT_FALSE(fails(-2, 10, typeEventDialog::firstDialog));
    EXPECT_TRUE(fails(-3, 1, typeEventDialog::firstDialog));
    EXPECT_TRUE(fails(0, 11, typeEventDialog::firstDialog));
    EXPECT_FALSE(fails(-3, 11, typeEventDialog::mobile));
    playerData().task_tutorial_number = 5;
    EXPECT_FALSE(fails(-3, 11, typeEventDialog::firstDialog));
}

TEST_F(RepliesTest, AFriendAndAPartnerAreCountedOnce) {
    Human& person = woman(10, 25);
    // The greeting makes a friend at 25 friendship. Asking for contacts, which can make a person
    // familiar, must not lower that, and the second greeting must not count the friend again.
    for (const Kind kind : {Kind::hello, Kind::contacts, Kind::hello})
        answer(person, kind);
    EXPECT_EQ(person.typeRapport, typeRapport::friend_);

    // Sympathy reaches 50, drops below and returns, and the love is still counted once. This
    // relies on woman() handing back the same person each time.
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
    // A first conversation has no options at step 0 and four at the later steps here, the phone
    // has four and a meeting six. never depends on the step as well: contacts and name are barred
    // at step 6, hello at step 7.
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
            // The exact size also rules out options left over from an earlier round.
            person.getDialog();
            ASSERT_EQ(std::ssize(person.structDialog), each.size);
            int needs = 0;
            for (const auto& [key, option] : person.structDialog) {
                // The comparison adds 1 or 0, so this counts the options that ask for rhetoric.
                needs += option.needRhetoric > 0;
                ASSERT_FALSE(option.text.empty() || each.never.contains(option.typeDialog)) << option.text;
            }
            ASSERT_LE(needs, 1);
        }
    }
}

TEST_F(RepliesTest, ATreatAtHomeComesOutOfTheKitchen) {
    BuildObject& flat = firstBuilding(typeBuilds::apartment);
    // Makes the flat the player's own by putting a copy of its data under its id. home refers to
    // that copy, so the product saved into it below is what the treat can draw on.
    Build& home = *(playerData().realty[flat.idBuild] = std::make_shared<Build>(*flat.build_data));
    Human& person = contact(sex::female, 40);
    beginDate(person, flat);
    answer(person, Kind::treat);
    EXPECT_TRUE(person.negative_);

    // Exactly one bottle, so the second treat has nothing left to pour.
    home.save_Product("productAlco_1", 1);
    EXPECT_TRUE(contains(answer(person, Kind::treat), "I'll take a"));
    // The person's drink is read only once time runs at speed 1 again.
    waitFor([] { return hub().speedTime == 1; });
    EXPECT_GT(person.intox, 0);
    answer(person, Kind::treat);
    EXPECT_TRUE(person.negative_) << "the bottle is empty";
}

} // namespace
} // namespace game
