/*
 * Plays the tutorial through the screen and checks that its hints can be followed to the end, also
 * after restarts, early presses and detours. A Student follows the hints up to a given step number
 * and a Player does single actions; the tests then compare the ringed element, the bubble and the
 * step number with what is expected. The step and the branch live in the player's record, which is
 * why some tests set them there directly. The last two tests check step conditions and the chain
 * of goal lists without following hints.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel.h"
#include "core/Panel_Choices.h"
#include "core/Panel_Dialog.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/Records.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/ScreenRect.h"
#include "player/Student.h"
#include "support/PlayTest.h"
#include "support/ScreenInspector.h"
#include "tutorial/TutorialManager.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

class TutorialTest : public PlayTest {
protected:
    static TutorialManager& tutorial() { return *hub().tutorialManager; }
    static int step() { return playerData().task_tutorial_number; }
    // The ring hangs under the element it marks, so the parent's name tells where it is. With no
    // ring shown the answer is an empty string.
    static std::string ringed() { return tutorial().shownRing() ? tutorial().shownRing()->parent()->name() : ""; }

    // The wait keeps tests from reading the current step before the tutorial has started again. It
    // is meant for games whose tutorial is still running: with no step to come, the wait could not
    // be met.
    void restart() {
        game.restart();
        waitFor([] { return tutorial().currentStep() != nullptr; });
    }

    // Puts the number and the branch into the record and restarts, so the tutorial takes them up
    // as from a saved game. The step it settles on may be lower than the one given.
    void resumeAt(int number, TypeBranch branch = TypeBranch::none) {
        playerData().task_tutorial_number = number;
        playerData().typeBranch = branch;
        restart();
    }

    // Waits up to 10 seconds for the ring and the bubble to be there in the same poll; a ring
    // alone does not count. The failure text is built after the wait and so names the element
    // ringed at its end.
    void expectRingOn(const std::string& name) {
        EXPECT_TRUE(game.waitUntil([&] { return ringed() == name && game.find("tutor/Card"); }, 10))
            << name << " at step " << step() << ", but the ring is on " << ringed();
    }

    Player player{game};
    Student student{game, {}};
};

// One way through the tutorial: the tastes settle the choices, and branches lists where those
// choices should lead. The two must agree, because the test demands the steps of exactly these
// branches.
struct Pupil {
    const char* name;
    sex gender;
    Student::Tastes tastes;
    std::set<TypeBranch> branches;
};

class WholeTutorialTest : public TutorialTest, public testing::WithParamInterface<std::tuple<Pupil, Language>> {
protected:
    // The ring is on the element that the step names, all of it in view, and the bubble reads the step's text.
    void expectGuidanceOn(const Task& step);
};

// Within a pixel.
bool wholeInView(const GameObject& object) {
    // What is cut off is the full size less the visible size, for each axis. An element 40 pixels
    // high passes with 39.5 showing and fails with 38.
    const Vec2 hidden = object.get<ScreenRect>()->pixelRect().size() - Interface::visibleRect(object).size();
    return std::max(hidden.x, hidden.y) < 1;
}

void WholeTutorialTest::expectGuidanceOn(const Task& step) {
    // A step may refer to its element by name or by tag, so either match will do. If nothing is
    // ringed, the step must not name an element at all.
    if (const GameObject* ring = tutorial().shownRing()) {
        const GameObject& element = *ring->parent();
        EXPECT_TRUE(element.name() == step.cond_nameElementUI || element.tag() == step.cond_nameElementUI)
            << "step " << step.number << " rings " << element.name();
        EXPECT_TRUE(wholeInView(element)) << "step " << step.number;
    } else {
        EXPECT_TRUE(step.cond_nameElementUI.empty()) << "step " << step.number << " rings nothing";
    }
    if (!step.miniTutor)
        return;
    const GameObject* bubble = game.find("tutor/Card");
    // ASSERT leaves only this function, so a missing bubble is reported while the playthrough goes
    // on to the next hint.
    ASSERT_TRUE(bubble) << "step " << step.number;
    EXPECT_TRUE(wholeInView(*bubble)) << "step " << step.number;
    // The step's text ends in 113 spaces that the bubble's text lacks, so they are added back
    // before comparing. A text with different padding fails here.
    EXPECT_EQ(game.textOf("tutor/Text") + std::string(113, ' '), step.info) << step.number;
}

// Runs once for each pupil in each language, 2 x 2 = 4 games. The callback notes and checks each
// hint before it is followed; afterwards the notes and the analytics file are held against the
// task list.
TEST_P(WholeTutorialTest, FollowingTheScreenShowsEveryHintAndReachesTheEnd) {
    const auto& [pupil, language] = GetParam();
    game.options.language = language;
    game.restart();
    ScreenInspector inspector;
    Student follower(game, pupil.tastes);
    std::set<int> followed;
    follower.beforeFollowingHint = [&] {
        followed.insert(step());
        expectGuidanceOn(*tutorial().currentStep());
        inspector.inspect();
    };
    player.createHero(pupil.gender);
    // The stop at step 88 is there to look at state that later steps may change: the second day
    // has begun and the pupil was not late for work.
    follower.studyUntil(88);
    EXPECT_EQ(playerData().day, 2);
    EXPECT_EQ(playerData().jobData->lateToWorkToday, answer::no);
    follower.finishTutorial();

    std::set<int> hints;
    const std::string events = Files::read(Files::dataPath(FileAnalytics::kFileName));
    for (const auto& [number, task] : tutorial().dict_tasks) {
        // Steps outside a branch are due for both pupils, the others only if the pupil's set holds
        // their branch. The event must be present or absent accordingly, so a stray step fails
        // too. The quotes round the name keep tutorial_number_2 from matching tutorial_number_21.
        const bool taken = task->typeBranch == TypeBranch::none || pupil.branches.contains(task->typeBranch);
        EXPECT_EQ(contains(events, format("\"tutorial_number_{}\"", number)), taken) << number;
        // Of the steps taken, only those with a bubble or a named element count as hints. The two
        // sets have to be equal: a missing number means that a hint was passed over, an extra one
        // that something else was followed.
        if (taken && (task->miniTutor || !task->cond_nameElementUI.empty()))
            hints.insert(number);
    }
    EXPECT_THAT(followed, testing::ContainerEq(hints));
    EXPECT_EQ(playerData().typeBranch, TypeBranch::none);
    EXPECT_TRUE(playerData().setsOfGoals.at("task_d_1_5")->active);
    EXPECT_GT(playerData().balance, 1000);
    EXPECT_EQ(playerData().health, 100);
    game.wait(1.1);
    EXPECT_FALSE(game.find("buttonTask"));
}

using enum TypeBranch;
// The two branch sets share no member, so each of the eight branches is played by just one pupil.
// Dropping a pupil would leave four of them unplayed by this test.
const Pupil kPupils[] = {
    {"AManTakingEachFirstChoice", sex::male, {0, "course_4", "job_8"}, {bar, fastfood, bowling, boutique}},
    {"AWomanTakingEachSecond", sex::female, {1, "course_7", "job_12"}, {fitness, restaurant, gameClub, salon}},
};
// GoogleTest needs unique names of plain letters and digits, hence pupil and language are joined
// without a separator, as in AManTakingEachFirstChoiceInRussian.
std::string nameOf(const testing::TestParamInfo<std::tuple<Pupil, Language>>& each) {
    const auto& [pupil, language] = each.param;
    return format("{}In{}", pupil.name, language == Language::english ? "English" : "Russian");
}
INSTANTIATE_TEST_SUITE_P(, WholeTutorialTest,
                         testing::Combine(testing::ValuesIn(kPupils),
                                          testing::Values(Language::english, Language::russian)),
                         nameOf);

TEST_F(TutorialTest, AGameRestartedAtEveryStepStillFinishes) {
    player.createHero(sex::male);
    // The comma runs studyUntil() before the check for step 0, the finished tutorial. Aiming at
    // step() + 1 forces progress even when the restart falls back: stopped at 17, the loop aims at
    // 18, resumes at 14 and plays 14 to 17 again.
    for (int next = 1; student.studyUntil(next), step() != 0;) {
        next = step() + 1;
        restart();
    }
    // Playing steps again after a restart may not leave extra clothes behind.
    EXPECT_EQ(playerData().clothes.size(), 2u);
}

TEST_F(TutorialTest, AResumedGameStepsBackOverHintsButNotWithinABranch) {
    beginNewGame();
    // Each case is the saved step, its branch and the step expected after resuming. 17 falls back
    // to 14 and 84 to 79, 18 stays, and 44 stays because it lies within the bar branch. That case
    // has to come last: the rest of the test carries on from step 44.
    const std::tuple<int, TypeBranch, int> cases[] = {
        {5, none, 4}, {17, none, 14}, {18, none, 18}, {84, none, 79}, {44, bar, 44}};
    for (const auto& [saved, branch, resumed] : cases) {
        resumeAt(saved, branch);
        game.wait(1.5);
        EXPECT_EQ(step(), resumed);
    }
    // The navigator is closed now, so the way to its button is shown.
    expectRingOn("Button_Minimap");
    game.tap("Button_Minimap");
    // With the food filter on, the bar's row is not listed, so the hint has to ask for the other
    // filter before it can ring the row.
    game.tap("button_food");
    expectRingOn("button_fun");
    game.tap("button_fun");
    expectRingOn("id_d1_bar_2");
    game.tap("id_d1_bar_2");
    expectRingOn("button_tracking");
    // The taps up to here moved only the ring; the step advances with the tracking button itself.
    EXPECT_EQ(step(), 44);
    game.tap("button_tracking");
    EXPECT_EQ(step(), 45);
}

TEST_F(TutorialTest, OneTickChainRunsHoweverOftenTheDistrictStarts) {
    beginNewGame();
    playerData().task_tutorial_number = 8;
    for (int start = 0; start < 3; ++start) {
        // Goes to the menu and back three times, since every start of the district is a chance to
        // set off one more chain of ticks.
        game.tap("Button_Pause");
        game.tap("button_MainMenu");
        waitFor([] { return !hasAvatar() && !Scenes::loading(); });
        game.wait(1);
        // The hero panel may be open over the menu; it is closed before the continue button is
        // pressed.
        if (game.find("panel_chooseHero"))
            game.tap("panel_chooseHero/button_close");
        game.tap("button_Continue");
        waitFor([] { return tutorial().currentStep() != nullptr; });
        game.wait(0.25);
    }
    // Every tick shows the tutorial's button.
    int ticks = 0;
    // The button is hidden before each frame, so finding it shown means that a tick ran in that
    // frame. The 300 frames should hold 5 ticks, one in 60, while chains left from all three
    // starts could give up to 15. Chains ticking in the same frame would count as one.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        tutorial().buttonTask->setActive(false);
        game.step();
        ticks += tutorial().buttonTask->activeSelf();
    }
    EXPECT_EQ(ticks, 5);
}

TEST_F(TutorialTest, ANewGameBegunInTheMiddleStartsCleanly) {
    player.createHero(sex::male);
    student.studyUntil(5);
    for (const char* target : {"Button_Pause", "button_NewGame", "text=Yes"})
        game.tap(target);
    // The first hero's game has to give way to the name field before the second hero can be
    // created.
    waitFor([this] { return player.canPress("enteredName"); });
    player.createHero(sex::female);
    waitFor([] { return step() == 1; });
    // Neither the bubble nor the effect of the first game may be carried over into step 1 of the
    // second.
    EXPECT_FALSE(game.find("tutor") || game.find("EffectTutorial"));
    EXPECT_THAT(game.textOf("panel_dialog"), testing::HasSubstr("Maya"));
    student.studyUntil(5);
    game.tap("Button_Minimap");
    // There is no wait after the tap, so the step has to advance with the tap itself.
    EXPECT_EQ(step(), 6);
}

// One long run in which each block starts from the state that the block before left. The numbers
// given to studyUntil() therefore only rise, and a block cannot be moved or run alone.
TEST_F(TutorialTest, AHastyPlayerIsShownTheWayOn) {
    player.createHero(sex::male);
    student.studyUntil(5);
    // Stopped first, so that a click heard afterwards comes from the tap on the bubble's close
    // button.
    sounds().Audio_click_1->stop();
    game.tap("tutor/ButtonClose");
    EXPECT_TRUE(sounds().Audio_click_1->playing());
    expectRingOn("Button_Minimap");
    student.studyUntil(7);
    // Closing the navigator in the middle of its hints sends the ring back to the button that
    // opens it.
    player.closeScreen();
    expectRingOn("Button_Minimap");

    // A filter hides the row.
    game.tap("Button_Minimap");
    game.tap("button_food");
    expectRingOn("button_closeNavigator");

    // Walks on without renting.
    student.studyUntil(9);
    player.walkTo("id_d1_cafe_1");
    waitFor([this] { return step() == 11 && game.shows("time to go to the rented apartment"); });
    player.walkTo("id_d1_apartment_r_1");
    expectRingOn("Button_RentRealty");

    // Presses before the hints have asked for it.
    student.studyUntil(14);
    player.press("Button_Minimap");
    expectRingOn("id_d1_supermarket_6");
    student.studyUntil(18);
    // Going straight in takes the tutorial from 18 to 20, with no hint followed on the way.
    player.enter("id_d1_supermarket_6");
    waitFor([] { return step() == 20; });

    // The button only stops a meal that still runs, and so is asked for again.
    student.studyUntil(25);
    game.tap("contentActions/fastfood_1");
    game.tap("Button_CancelAction");
    waitFor([] { return step() == 27; });
    expectRingOn("Button_CancelAction");

    student.studyUntil(31);
    // After this walk to another place no ring is shown. Pressing the task button then returns
    // from step 31 to 30, where the line is said again.
    player.walkTo("id_d1_bowling_1");
    game.wait(1);
    EXPECT_EQ(ringed(), "");
    // As in a resumed game, the button steps back over the hints to the line that they follow.
    game.tap("buttonTask");
    EXPECT_TRUE(game.shows("Now I need to get to the university."));
    EXPECT_EQ(step(), 30);

    // The popup asks again, for the line has closed.
    student.studyUntil(40);
    waitFor([this] { return game.find("panel_Choices"); });
    EXPECT_EQ(game.textOf("panel_Choices/Question"),
              "That's enough for today, I'd like to rest and explore the city a bit.");
    // The hints before the choice were about the job: the way to the bar is out of this screen.
    student.studyUntil(41);
    player.enter("id_d1_university_1");
    expectRingOn("button_close");
}

TEST_F(TutorialTest, APlayerWhoGoesStraightToThePlaceIsNotSentBackToTheNavigator) {
    player.createHero(sex::male);
    // Steps 59 to 63 are passed over by entering the place, without any hint being followed.
    student.studyUntil(58);
    player.enter("id_d1_fastfood_1");
    waitFor([] { return step() == 64; });
    EXPECT_EQ(ringed(), "");
}

TEST_F(TutorialTest, APatientIsNotShownTheWayOutBeforeBeingCured) {
    player.createHero(sex::male);
    student.studyUntil(5);
    // 45 is low enough to bring the avatar into hospital. The two seconds give a hint time to
    // appear, so an empty ring afterwards means that it was held back.
    playerData().health = 45;
    waitFor([] { return avatar().keptInHospital(); });
    game.wait(2);
    EXPECT_EQ(ringed(), "");
}

// A close button is not among the elements to wait for: once pressed early, its hint could never be followed.
TEST_F(TutorialTest, AHintWhoseButtonIsGoneIsSkippedAndLeavesNothingBehind) {
    player.createHero(sex::male);
    student.studyUntil(20);
    for (const auto& [product, count] :
         {std::pair{"product_buns_16", 3}, {"product_chicken_5", 3}, {"product_potato_6", 2}, {"product_juice_1", 1}})
        player.buyGroceries(product, count);
    game.tap("Button_Close");
    // Remembers whether any poll saw step 21, because once 22 is reached the current number no
    // longer tells. The step is still expected in the analytics file, so a skipped step is logged
    // there like a played one.
    bool hinted = false;
    waitFor([&] {
        hinted = hinted || step() == 21;
        return step() == 22;
    });
    EXPECT_FALSE(hinted);
    EXPECT_THAT(Files::read(Files::dataPath(FileAnalytics::kFileName)), testing::HasSubstr("\"tutorial_number_21\""));
    EXPECT_FALSE(game.find("tutor") || tutorial().shownRing() || tutorial().modeMiniTutor);
    EXPECT_TRUE(game.waitUntil([this] { return game.shows("It's time to take the groceries home."); }, 5));
}

TEST_F(TutorialTest, TheBubbleBesideAClosingButtonLeavesThePhonesApplicationsFree) {
    player.createHero(sex::male);
    student.studyUntil(5);
    game.tap("Button_MobileMenu");
    expectRingOn("button_closePhone");
    game.wait(0.5);
    const Rect bubble = Interface::visibleRect(*game.find("tutor/Card"));
    // An empty rectangle would contain no button centre, and the loop below would pass without
    // having checked anything.
    ASSERT_FALSE(bubble.empty());
    int applications = 0;
    for (const Interface::ElementInfo& element : Interface::elements()) {
        // Only buttons whose names begin with List_ count as applications. The bubble may overlap
        // the edge of one, but not its centre.
        if (element.kind != Interface::ElementInfo::Kind::button || !element.object->name().starts_with("List_"))
            continue;
        ++applications;
        EXPECT_FALSE(bubble.contains(element.rect.center())) << element.object->name();
    }
    // Guards against a loop that matched too few elements, for instance after the buttons were
    // renamed.
    EXPECT_GT(applications, 8);
}

TEST_F(TutorialTest, TheBubbleOnAPopupLeavesItsTitleAndTextReadable) {
    player.createHero(sex::male);
    // Behind the popup's backdrop lies the door's card, which the bubble may cover.
    student.studyUntil(15);
    // Each entry holds how to open a popup, the popup's name and the button that closes it. That
    // button is both where the ring is expected and the way to clear the screen for the next
    // entry.
    const struct {
        std::function<void()> open;
        const char* popup;
        const char* close;
    } kPopups[] = {
        {[] { gameUI().openPopupInfo("New jobs are available!", "The following vacancies have been opened."); },
         "popup_Info", "button_closeInfo"},
        {[] { askYesNo("Delete contact Anna", "Are you sure?", [] {}); }, "popup_YesNo", "buttonCancel_close"},
    };
    for (const auto& [open, popup, close] : kPopups) {
        open();
        expectRingOn(close);
        game.wait(0.5);
        const Rect bubble = Interface::visibleRect(*game.find("tutor/Card"));
        // Two readings half a second apart must agree, or the overlap check below would speak only
        // for one moment of a moving bubble.
        game.wait(0.5);
        EXPECT_EQ(Interface::visibleRect(*game.find("tutor/Card")), bubble) << popup << ": the bubble does not settle";
        int texts = 0;
        for (const Interface::ElementInfo& element : Interface::elements()) {
            const GameObject& text = *element.object;
            // The bubble's own text is left out, since it may itself lie inside the popup and
            // would overlap the bubble.
            if (element.kind != Interface::ElementInfo::Kind::text || !text.isInside(*game.find(popup)) ||
                text.isInside(*game.find("tutor")))
                continue;
            ++texts;
            EXPECT_FALSE(bubble.overlaps(element.rect)) << popup << ": " << element.text;
        }
        // The title and the text make two; fewer would mean that the loop had not looked at both.
        EXPECT_GE(texts, 2) << popup;
        game.tap(close);
    }
}

TEST_F(TutorialTest, OnAScreenWithNoRoomBesideItsButtonTheBubbleLeavesTheButtonFree) {
    game.options.device = DeviceType::tablet;
    game.options.width = game.options.height = 240;
    game.restart();
    player.createHero(sex::male);
    student.studyUntil(5);
    // Here the bubble beside the navigation covers the phone's button.
    game.tap("tutor/ButtonClose");
    game.tap("Button_MobileMenu");
    // Waits for the ring alone, unlike expectRingOn(), so whether a bubble is shown stays open on
    // so small a screen. What counts is that nothing lies over the button.
    ASSERT_TRUE(game.waitUntil([] { return ringed() == "button_closePhone"; }, 10));
    game.wait(0.5);
    EXPECT_EQ(game.tapObstacle("button_closePhone"), "");
}

// A player who has spent everything before the fitting room cannot buy the look, and must still be able to leave.
TEST_F(TutorialTest, APlayerWhoCannotAffordTheLookCanStillLeaveTheFittingRoom) {
    player.createHero(sex::male);
    // This student is given a fixed choice, which the fixture's student is not.
    Student(game, {.choice = 0}).studyUntil(114);
    expectRingOn("ButtonBuy");
    // The money goes only once the ring is on the buy button, so the hint is already up when
    // buying becomes impossible.
    playerData().balance = 0;
    game.tap("ButtonUpdate");
    game.wait(1);
    EXPECT_THAT(game.tapObstacle("ButtonBuy"), testing::EndsWith("is disabled"));
    EXPECT_EQ(game.tapObstacle("ButtonExit"), "");
    game.tap("ButtonExit");
    EXPECT_TRUE(game.waitUntil([] { return avatar().mode_visible == modeVisiblePlayer::none; }, 5));
}

// There the rows scrolled under the list's top edge end exactly where the bubble beside the button would.
TEST_F(TutorialTest, OnATabletTheBubbleBesideTheGroceriesCloseButtonLeavesTheCartLoadReadable) {
    // The options are set before the restart, so that the new run comes up with this device and
    // size.
    game.options.device = DeviceType::tablet;
    game.options.width = 1024;
    game.options.height = 768;
    game.restart();
    player.createHero(sex::male);
    student.studyUntil(20);
    for (const auto& [product, count] :
         {std::pair{"product_buns_16", 3}, {"product_chicken_5", 3}, {"product_potato_6", 2}, {"product_juice_1", 1}})
        player.buyGroceries(product, count);
    expectRingOn("Button_Close");
    // The half second lets the bubble come to rest before it is measured.
    game.wait(0.5);
    const Rect bubble = Interface::visibleRect(*game.find("tutor/Card"));
    EXPECT_FALSE(bubble.overlaps(Interface::visibleRect(*game.find("text_maxPlace"))));
}

TEST_F(TutorialTest, TheChoiceOfAPlaceReadsAsWordsInEitherLanguage) {
    // Opens the panel by hand with three branches and reads the row that carries each branch's
    // name. It is used again after the relaunch, so it looks the panel up on each call and keeps
    // no pointer to it.
    const auto offer = [this] {
        gameUI().panel_Choices->setActive(true);
        gameUI().panel_Choices->get<Panel_Choices>()->fill(
            {TypeBranch::fastfood, TypeBranch::gameClub, TypeBranch::bar});
        return std::vector{game.textOf("panel_Choices/fastfood/Name"), game.textOf("panel_Choices/gameClub/Name"),
                           game.textOf("panel_Choices/bar/Name")};
    };
    beginFreePlay();
    EXPECT_THAT(offer(), testing::ElementsAre("Going to the fast food", "Going to the game club", "Going to the bar"));
    game.options.language = Language::russian;
    relaunch();
    EXPECT_THAT(offer(), testing::ElementsAre("Пойти в фастфуд", "Пойти в игровой клуб", "Пойти в бар"));
}

TEST_F(TutorialTest, ABubbleSettlesBesideItsButtonAtOnce) {
    player.createHero(sex::male);
    student.studyUntil(6);
    game.tap("id_d1_apartment_r_1");
    ASSERT_TRUE(game.waitUntil([this] { return ringed() == "button_tracking" && game.find("tutor/Card"); }, 10));
    // Sooner than the bubble looks again at what is around it.
    game.wait(0.1);
    // The later reading must equal this early one exactly: a bubble placed roughly at first and
    // corrected afterwards would fail.
    const Rect first = Interface::visibleRect(*game.find("tutor/Card"));
    game.wait(0.5);
    EXPECT_EQ(Interface::visibleRect(*game.find("tutor/Card")), first);
}

// Sets the record by hand and asks checkEvent() about single steps, so conditions deep in the
// tutorial are tested without playing up to them.
TEST_F(TutorialTest, ConditionsHoldFromTheirThresholds) {
    beginNewGame();
    PlayerData& record = playerData();
    const auto holds = [](int number) { return tutorial().checkEvent(*tutorial().getTask(number)); };

    // The limit for step 47 lies above 51, and the value is not cut to a whole number first, or
    // 51.5 would fail just as 51 does.
    record.intox = 51;
    EXPECT_FALSE(holds(47));
    record.intox = 51.5f;
    EXPECT_TRUE(holds(47));

    // Minute 420 is 7:00. On day 2 the step waits for it, 419 being one minute too early; day 1
    // fails even at 15:00, and day 3 passes from midnight.
    const std::tuple<int, float, bool> mornings[] = {{1, 900, false}, {2, 419, false}, {2, 420, true}, {3, 0, true}};
    for (const auto& [day, minute, expected] : mornings) {
        record.day = day;
        record.timeValue = minute;
        EXPECT_EQ(holds(76), expected) << day << " " << minute;
    }

    // The pointer is shared with the record, so setting done through it changes the record's
    // course too. Step 32 needs the course to be there, step 33 needs it done.
    const auto course = record.courses["course_7"] = std::make_shared<Course>();
    EXPECT_TRUE(holds(32));
    EXPECT_FALSE(holds(33));
    course->done = true;
    EXPECT_TRUE(holds(33));

    player.walkTo("id_d1_cafe_1");
    // Standing at the cafe is not enough for step 85; it must also be the company of the player's
    // job.
    EXPECT_FALSE(holds(85));
    record.jobData->idCompany = "id_d1_cafe_1";
    EXPECT_TRUE(holds(85));
    record.jobData->doneWorkToday = 79.9;
    EXPECT_FALSE(holds(87));
}

TEST_F(TutorialTest, GoalListsChainInOnePassAndPayOnce) {
    beginFreePlay();
    PlayerData& record = playerData();
    // The first four lists are marked complete together with their targets, which leaves the fifth
    // as the one in play.
    for (const char* id : {"task_d_1_1", "task_d_1_2", "task_d_1_3", "task_d_1_4"}) {
        record.setsOfGoals.at(id)->completed = true;
        for (const auto& [number, target] : record.setsOfGoals.at(id)->dict_targets)
            target->completed = true;
    }
    record.points_totalWork = 7;
    record.points_cooking = record.count_hairstyle = 1;
    record.points_charm = 4;
    record.balance = 4750;
    // With a second entry in clothes still lacking, the fifth list stays unfinished at a count of
    // 3 and the sixth is not yet active.
    game.wait(2.1);
    EXPECT_EQ(record.setsOfGoals.at("task_d_1_5")->dict_targets.at(1)->count_actions_done, 3);
    EXPECT_FALSE(record.setsOfGoals.at("task_d_1_6")->active);

    // The fifth list's reward is just what the sixth still lacks.
    record.clothes["second"] = {};
    // One limit of 2.1 seconds covers both lists: the clothes complete the fifth, its reward
    // completes the sixth, and the seventh must be active right after the panel is found.
    waitFor([this] { return game.find("panel_GetReward") != nullptr; }, 2.1);
    EXPECT_TRUE(game.shows("You have completed the list of goals: 'List of goals'."));
    EXPECT_TRUE(record.setsOfGoals.at("task_d_1_7")->active);
    game.restart();
    game.wait(5);
    // 4750 + 250 + 500 = 5500, so both rewards came once and the restart did not pay them again.
    // The data is fetched anew through playerData(), as record was bound before the restart.
    EXPECT_EQ(playerData().balance, 4750 + 250 + 500);
    EXPECT_EQ(playerData().points_popularity, 1);
    EXPECT_FALSE(game.find("panel_GetReward"));
}

} // namespace
} // namespace game
