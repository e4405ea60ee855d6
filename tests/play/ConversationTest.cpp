/*
 * Plays whole conversations with strangers, callers and dates, and checks what they leave behind
 * in the contacts, the clock and the screen. An answer is picked from gameUI().actions, the rows
 * on offer at that moment, so a test has to wait until the other side has finished before it looks
 * for the next one. People are kept by id across a restart, because the new run creates new
 * objects for them.
 */
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "support/TalkTest.h"

namespace game {
namespace {

using Kind = typeDialog;

class ConversationTest : public TalkTest {
protected:
    // Says the kindest thing on offer.
    void charm(const Human& person) {
        // An option that matches one of the person's interests goes first; otherwise the first
        // kind on offer in the list below is said, and ignoring is the last resort. One call says
        // one thing, so callers repeat it until their goal is reached.
        for (const auto& [id, option] : gameUI().actions)
            if (person.hasInterest(option->interest))
                return choose(std::string(id));
        for (const Kind kind : {Kind::extraAction_3, Kind::extraAction_2, Kind::extraAction_1, Kind::compliment,
                                Kind::aboutSelf, Kind::interest, Kind::hobby, Kind::fun, Kind::whatsapp, Kind::none,
                                Kind::smile, Kind::persistence, Kind::talkAboutInterest, Kind::tease, Kind::insult})
            if (offered(kind))
                return say(kind);
        say(Kind::ignore);
    }
};

TEST_F(ConversationTest, FromStrangerToContactToAFinishedDate) {
    playerData().points_charm = 50;
    playerData().points_rhetoric = 15;
    const Human& met = stranger(sex::female);
    const std::string id = met.id;
    approach(met);
    say(Kind::hello);
    say(Kind::name);
    // Both conditions count: the contacts option may appear before the sympathy has reached 10.
    while (!offered(Kind::contacts) || met.pointsSympathy < 10)
        charm(met);
    say(Kind::contacts);
    EXPECT_FALSE(talking());
    expectMessage(met.nameHuman + " is saved in contacts.");
    // Copies the person's record by value, since the reference is of no use after the restart.
    const structHumans before = met;

    game.restart();
    waitFor(hasAvatar);
    Human& partner = *sceneData().dict_contacts.at(id)->get<Human>();
    EXPECT_EQ(partner.pointsSympathy, before.pointsSympathy);
    EXPECT_EQ(partner.hairSelector, before.hairSelector);
    EXPECT_EQ(partner.typeRapport, typeRapport::familiar);

    BuildObject& cafe = firstBuilding(typeBuilds::cafe);
    tickTo(at(12));
    // Asked at 12:00, so the date is due at 13:00, and the conversation must begin at exactly that
    // minute.
    inviteInAnHour(partner, cafe);
    expectMessage("at 13:00.");
    game.walk(cafe.idBuild);
    tapWhenReady("Button_Visit");
    waitFor(talking, 120);
    EXPECT_EQ(playerData().timeValue, at(13));
    waitForSilence();
    say(Kind::hello);

    const double balance = playerData().balance;
    say(Kind::treat);
    EXPECT_LT(playerData().balance, balance);
    // The double negation turns the pointer into a plain yes or no: the row wanted is the first
    // one with food.
    const auto order = std::ranges::find_if(gameUI().actions, [](const auto& row) { return !!row.second->food_; });
    ASSERT_NE(order, gameUI().actions.end());
    choose(std::string(order->first));
    // Time has to run at its normal speed again before the talk can go on.
    waitFor([] { return hub().speedTime == 1; });
    // A date needs enough steps before a goodbye earns thanks; one left right after the greeting
    // ends in a complaint, as a later test shows.
    while (partner.stepDialog < 13)
        charm(partner);
    game.tap("text=Say goodbye");
    expectMessage("Thank you for a great time! See you!");
    EXPECT_EQ(playerData().count_datings, 1);
    EXPECT_FALSE(talking() || avatar().human_dating);
    EXPECT_EQ(game.tapObstacle("Button_CancelAction"), "");
}

TEST_F(ConversationTest, ADateFixedLateInTheEveningIsMissedAfterMidnight) {
    Human& partner = contact(sex::female, 20);
    // The date asked for at 22:30 is fixed for 00:00, so waiting for it crosses into the next day.
    tickTo(at(22, 30));
    inviteInAnHour(partner, firstBuilding(typeBuilds::nightClub));
    expectMessage("at 00:00.");
    openContacts();
    game.tap("button_call");
    EXPECT_FALSE(hub().choosedHuman) << "the partner's number only tells the date";

    passMidnight();
    // One hour late brings a reminder, and two hours end the date and take 10 of the 20 points of
    // sympathy.
    tickTo(at(1));
    expectMessage("Hi, it's been 1 hour");
    tickTo(at(2));
    expectMessage("You haven't come on a date!");
    EXPECT_EQ(playerData().contacts.at(partner.id).pointsSympathy, 10);
    EXPECT_FALSE(avatar().human_dating);
}

TEST_F(ConversationTest, ADateFixedFromItsOwnPlaceBeginsOverAnOpenApplication) {
    BuildObject& cafe = firstBuilding(typeBuilds::cafe);
    tickTo(at(12));
    // The player is already in the cafe, so the date has to begin by the clock alone and close the
    // contacts that are open over it.
    hub().movePlayerInThePlace(cafe, 0);
    inviteInAnHour(contact(sex::male, 10), cafe);
    openContacts();
    tickTo(at(13));
    ASSERT_TRUE(talking());
    EXPECT_FALSE(offered(Kind::treat));
    EXPECT_FALSE(game.find("panel_Contacts"));
}

TEST_F(ConversationTest, ABetMadeWhileWaitingDoesNotHoldOffTheDate) {
    BuildObject& casino = firstBuilding(typeBuilds::casino);
    playerData().points_charm = 100;
    tickTo(at(19));
    hub().movePlayerInThePlace(casino, 0);
    inviteInAnHour(contact(sex::female, 10), casino);
    expectMessage("at 20:00.");
    waitForSilence();
    // The search compares the type of each row, as the rows are keyed by id. The bet is placed
    // within the hour before the date, which must still begin on time at 20:00.
    const auto bet =
        std::ranges::find(gameUI().actions, typeActions::putOnRed, [](const auto& row) { return row.second->type; });
    choose(std::string(bet->first));
    tickTo(at(20));
    EXPECT_TRUE(talking());
}

TEST_F(ConversationTest, EveryKindOfPlaceHostsADateAndCanBeLeftAfterwards) {
    using enum typeBuilds;
    Human& partner = contact(sex::female, 20);
    playerData().points_charm = 100;
    for (const typeBuilds type : {bar, cinema, casino, park, bookstore, university, districtAdministration}) {
        SCOPED_TRACE(enumName(type));
        tickTo(at(17));
        beginDate(partner, firstBuilding(type));
        say(Kind::hello);
        game.tap("text=Say goodbye");
        expectMessage("We didn't even have time to talk, and you left! It was unpleasant for me!");
        waitForSilence();
        // The bookstore and the university open screens of their own, each with its own closing
        // button; the other places are left by the common one.
        const bool ownScreen = type == bookstore || type == university;
        game.tap(type == bookstore ? "Button_Close"
                 : ownScreen       ? "Panel_Courses_Bottom/button_close"
                                   : "Button_CancelAction");
        EXPECT_FALSE(playerData().currentBuild);
    }
    // Seven dates broken off right after the greeting cost one point each: 20 - 7 = 13. Each of
    // them still counts as a date.
    EXPECT_EQ(playerData().contacts.at(partner.id).pointsSympathy, 13);
    EXPECT_EQ(playerData().count_datings, 7);
}

TEST_F(ConversationTest, ACallFromTheStreetOffersOpenPlacesWithoutACountdownAndCanBeEnded) {
    Human& person = contact(sex::female, 5);
    const BuildObject& home = firstBuilding(typeBuilds::house);
    // Makes the first house the player's own, so that exactly one home may appear among the places
    // offered.
    playerData().realty[home.idBuild] = home.build_data;
    openContacts();
    game.tap("button_call");
    expectMessage(person.nameHuman + " not answer the phone.");
    // With 5 points of sympathy the call was refused; 9 are enough for an answer.
    person.pointsSympathy = 9;
    waitForSilence();
    game.tap("button_call");
    waitFor(talking);
    EXPECT_TRUE(person.mobile_object->activeInHierarchy());
    say(Kind::hello);
    EXPECT_TRUE(game.find("slider_dialog"));
    say(Kind::offetToSee);
    // The countdown runs during the talk but must be gone while a place is being chosen.
    EXPECT_FALSE(game.find("slider_dialog"));
    ASSERT_TRUE(offered(Kind::place));
    int homes = 0;
    for (const auto& [id, option] : gameUI().actions) {
        const bool own = option->build_ == home.build_data;
        homes += own;
        // Homes and offices may be offered only if they are the player's own. Rows without a
        // building pass these checks, as the list also holds other actions.
        EXPECT_FALSE(option->build_ && !own &&
                     (option->build_->isHome() || option->build_->typeBuild == typeBuilds::office));
        EXPECT_TRUE(!option->build_ || option->build_->numberDistrict == playerData().numberDistrict);
        EXPECT_TRUE(!own || option->nameAction.ends_with("My realty</color></size>")) << option->nameAction;
    }
    EXPECT_EQ(homes, 1);

    game.tap("text=Finish the talk");
    EXPECT_FALSE(talking() || person.mobile_object->activeSelf() || avatar().mobile_object->activeSelf());
    // Walking away proves that the ended call has given the controls back.
    game.walk(firstBuilding(typeBuilds::cafe).idBuild);
}

TEST_F(ConversationTest, OnlyAReplyTakesTheConversationAStepFurther) {
    Human& person = contact(sex::female, 20);
    phone(person);
    say(Kind::hello);
    EXPECT_EQ(person.stepDialog, 2);
    // A message shown during the talk looks like a reply but must not move the step on from 2.
    showMessage("The energy is full, do something else...");
    waitForSilence();
    EXPECT_EQ(person.stepDialog, 2);

    // The fifteenth step brings a rhetoric point, whose own message must not bring a sixteenth.
    person.stepDialog = 14;
    const int rhetoric = playerData().points_rhetoric;
    say(Kind::offetToSee);
    EXPECT_EQ(person.stepDialog, 15);
    EXPECT_EQ(playerData().points_rhetoric, rhetoric + 1);
    EXPECT_TRUE(offered(Kind::place));
}

TEST_F(ConversationTest, AContactAnswersFromTheirThreshold) {
    // The cases sit on both sides of each limit. For a woman sympathy decides: 5 is refused even
    // with a friendship of 30, and 6 is enough alone. For a man friendship decides: 2 is refused
    // despite a sympathy of 30, and 3 is enough.
    struct Case {
        sex who;
        int sympathy, friendship;
        bool answers;
    };
    const Case cases[] = {
        {sex::female, 5, 30, false},
        {sex::female, 6, 0, true},
        {sex::male, 30, 2, false},
        {sex::male, 0, 3, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(format("{} {}/{}", enumName(each.who), each.sympathy, each.friendship));
        Human& person = contact(each.who, 0);
        person.pointsSympathy = each.sympathy;
        person.pointsFriend = each.friendship;
        openContacts();
        game.tap("contentContacts/" + person.id);
        game.tap("button_call");
        if (each.answers) {
            waitFor(talking);
            game.tap("text=Finish the talk");
        } else {
            expectMessage(person.nameHuman + " not answer the phone.");
            EXPECT_FALSE(hub().choosedHuman);
            // After a refusal the contacts stay open and have to be closed before the next case
            // opens them again.
            game.tap("panel_Contacts/button_close");
            game.wait(1);
        }
        EXPECT_FALSE(talking());
    }
}

TEST_F(ConversationTest, AStrangerWhoIsOffendedWalksAwayAndTheScreenCloses) {
    const auto hurts = [](Kind kind) {
        return kind == Kind::name || kind == Kind::insult || kind == Kind::kiss || kind == Kind::ignore ||
               kind == Kind::tease;
    };
    const Human& person = stranger(sex::female);
    approach(person);
    say(Kind::hello);
    for (int turn = 0; turn < 20 && talking(); ++turn) {
        std::string rude = "";
        // Takes the first active answer as a fallback and lets a hurtful one replace it; with
        // several of those, the last wins. Inactive rows are passed over because they cannot be
        // chosen.
        for (const auto& [id, option] : gameUI().actions)
            if (option->type == typeActions::answer && option->active && (rude.empty() || hurts(option->type_dialog)))
                rude = id;
        choose(rude);
    }
    EXPECT_FALSE(talking());
    EXPECT_EQ(hub().type_place, TypePlace::main);
    EXPECT_NE(person.mode, modeHuman::talking);
    EXPECT_NE(person.mode, modeHuman::waitTalking);
    // For the talk the person is moved out of the crowd's folder, so being back under it shows
    // that the scene was put in order.
    EXPECT_EQ(person.object().parent(), sceneData().humans_folder.get());
    EXPECT_TRUE(std::ranges::none_of(gameUI().actions,
                                     [](const auto& row) { return row.second->type_dialog != typeDialog::none; }));
}

TEST_F(ConversationTest, TheCountdownAnswersForThePlayer) {
    const Human& person = stranger(sex::male);
    approach(person);
    game.wait(41);
    // After 41 seconds the slider is almost full and nothing has been said; one second later an
    // answer has been chosen and the rows are gone.
    EXPECT_GT(gameUI().slider_dialog->value(), 0.95f);
    EXPECT_EQ(person.choosedDialogID, "");
    game.wait(1);
    EXPECT_NE(person.choosedDialogID, "");
    EXPECT_FALSE(game.find("contentActions"));
}

TEST_F(ConversationTest, TheCountdownNeverSaysWhatThePlayerLacksTheRhetoricFor) {
    playerData().points_rhetoric = 0;
    Human& person = stranger(sex::male);
    approach(person);
    say(Kind::hello);
    DialogOption locked;
    locked.typeDialog = Kind::extraAction_3;
    locked.needRhetoric = 15;
    locked.text = Human::getTextDialog(Kind::extraAction_3);
    // Leaves the locked option as the only one, so the countdown has nothing else to fall back on.
    person.structDialog.clear();
    person.structDialog.try_emplace("dialog_1", locked);
    gameUI().updateActions();
    // The row is on the screen, but offered() does not return it, since the 15 points it needs are
    // not there.
    ASSERT_TRUE(offered(Kind::extraAction_3) == nullptr && game.find("contentActions/dialog_1"));

    const int step = person.stepDialog;
    // Longer than the 42 seconds after which the countdown answers, so an unchanged step means
    // that it held back.
    game.wait(48);
    EXPECT_EQ(person.stepDialog, step);
    EXPECT_TRUE(game.find("contentActions/dialog_1"));
}

TEST_F(ConversationTest, EverybodyIsBackInPlaceAfterwardsAndCanStartAfresh) {
    game.wait(2);
    const auto crowd = sceneData().humans_folder->children();
    // Looks for somebody whose object is switched off, to show that approaching them makes them
    // visible.
    const auto hidden = std::ranges::find(crowd, false, &GameObject::activeSelf);
    ASSERT_NE(hidden, crowd.end());
    const Human& person = *(*hidden)->get<Human>();
    const Vec3 theirs = person.object().position();
    const Vec3 mine = avatar().object().position();

    // The second round repeats the first with the same person: the greeting and the question for
    // the name must be on offer again.
    for (int round = 0; round < 2; ++round) {
        approach(person);
        say(Kind::hello);
        EXPECT_TRUE(offered(Kind::name));
        EXPECT_TRUE(person.object().activeInHierarchy());
        // Saving in the middle of the talk must store the place the avatar came from, not where it
        // stands for the talk.
        hub().SaveAllData();
        EXPECT_EQ(savedRecord()->currentLocation_pos_x, mine.x);
        game.tap("text=Finish");
        EXPECT_FALSE(talking());
        // The person may have walked on a little, so less than one unit is allowed; the avatar
        // must be back exactly.
        EXPECT_LT(glm::distance(person.object().position(), theirs), 1);
        EXPECT_EQ(avatar().object().position(), mine);
    }
}

TEST_F(ConversationTest, LeavingForTheMenuInTheMiddleOfACallLosesNothing) {
    const Human& person = contact(sex::female, 9);
    const std::string id = person.id;
    phone(person);
    gameUI().exitInMainMenu();
    game.wait(60);
    // The dialog's camera must not stay on the screen after the call was left for the menu.
    EXPECT_NE(&Camera::onScreen()->object(), hub().camera_dialog.get());
    game.tap("panel_chooseHero/button_close");
    game.tap("button_Continue");
    waitFor(hasAvatar);
    EXPECT_FALSE(talking());
    // Continuing has loaded the person anew, so they are looked up by id; the earlier reference
    // must not be used here. A second call shows that the contact still works.
    phone(*sceneData().dict_contacts.at(id)->get<Human>());
    say(Kind::hello);
}

TEST_F(ConversationTest, ContactsAreListedByNameAndCanBeDeleted) {
    contact(sex::female, 0).nameHuman = "Zoe";
    Human& first = contact(sex::male, 0);
    first.nameHuman = "Abe";
    first.typeRapport = typeRapport::friend_;
    openContacts();
    // Zoe was added first, so the order shows that the list is sorted by name.
    EXPECT_EQ(game.textOf("contentContacts"), "Abe (friend)\nZoe");
    for (const char* name : {"Abe", "Zoe"}) {
        // The button deletes the contact at the top of the list, so Abe goes first and Zoe moves
        // up.
        game.tap("button_deleteContact");
        EXPECT_TRUE(game.shows(format("Delete contact {}", name)));
        tapWhenReady("text=Yes");
    }
    hub().SaveAllData();
    EXPECT_TRUE(savedRecord()->contacts.empty());
    EXPECT_FALSE(game.find("panel_InfoContact"));
}

TEST_F(ConversationTest, AFondContactSendsOneMessage) {
    Human& person = contact(sex::female, 35);
    // Comes to ten o'clock up to 60 times and stops once the message has been sent; if it was not,
    // the expectations below fail.
    for (int tries = 0; tries < 60 && !person.checkEventSMS; ++tries)
        tickTo(at(10));
    expectMessage("SMS from " + person.nameHuman);
    expectMessage(":*");
}

} // namespace
} // namespace game
