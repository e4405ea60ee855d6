/*
 * Plays the tutorial by doing what each step asks, with Player as its hands. studyUntil repeats
 * makeMove until the recorded step number reaches the goal. makeMove lets the step settle, then
 * answers a choice, follows the hint on the screen or does the errand that the line names. An
 * error that ends a move is thrown again with the step number in front.
 */
#include "player/Student.h"

#include "core/GameUI.h"
#include "core/Panel_Dialog.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/Course.h"
#include "data/Records.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {

// Long enough for the tutorial to notice what was done.
constexpr double kPauseSeconds = 1.1;
constexpr int kMovesPerStep = 90;

TutorialManager& tutorial() {
    return *hub().tutorialManager;
}

// The place that the steps up to this one have sent the player to.
std::string destination(const Task& step) {
    // Goes back from this step to the latest one that marked a building. A type_place step met on
    // the way, or running out of steps, means home.
    for (int number = step.number; const auto earlier = tutorial().getTask(number); --number) {
        if (earlier->typeEvent_1 == TypeEvent::type_place)
            break;
        if (earlier->effect_cell)
            return earlier->cond_nameElementUI == "Place_work" ? playerData().jobData->idCompany
                                                               : earlier->cond_nameElementUI;
    }
    return Player::home();
}

} // namespace

void Student::studyUntil(int stepNumber) {
    // makeMove reads the current step, so there has to be one.
    player_.waitUntil([] { return tutorial().currentStep() != nullptr; }, "the tutorial to begin");
    int furthest = 0;
    int moves = 0;
    for (int number; (number = playerData().task_tutorial_number) != 0 && number < stepNumber;) {
        // Only a step beyond the furthest so far resets the count. Going 5, 4, 5 keeps counting,
        // so a tutorial that moves in circles still ends in an error.
        moves = number > furthest ? 0 : moves + 1;
        furthest = std::max(furthest, number);
        try {
            if (moves > kMovesPerStep)
                throw DriverError("the screen shows no way on");
            makeMove();
        } catch (const DriverError& error) {
            throw DriverError(format("step {}: {}", number, error.what()));
        }
    }
}

// Does at most one thing and returns; if the step stays, studyUntil calls it again. Nothing is
// done when the step's event has been met already.
void Student::makeMove() {
    const auto step = tutorial().currentStep();
    const auto movedOn = [&step] { return tutorial().currentStep() != step; };
    player_.waitUntil([&] { return movedOn() || !gameUI().panel_dialog->dialogTimer; }, "the line to end");
    // The pause is cut into quarters so that it ends soon after the tutorial moves on.
    for (double waited = 0; waited < kPauseSeconds && !movedOn(); waited += kPauseSeconds / 4)
        player_.wait(kPauseSeconds / 4);
    if (movedOn())
        return;

    if (player_.game.find("panel_Choices"))
        player_.press(
            format("panel_Choices/{}", enumName(tastes_.choice == 0 ? step->typeBranch_1 : step->typeBranch_2)));
    else if (step->miniTutor || step->typeEvent_1 == TypeEvent::none)
        followHint(*step);
    else if (!tutorial().checkEvent(*step))
        obeyLine(*step);
}

// The ring is a child of the control it marks, so its parent is what gets tapped. When no case
// applies nothing happens, and the move still counts towards the limit in studyUntil.
void Student::followHint(const Task& step) {
    Driver& game = player_.game;
    const Ref<GameObject> ringed = tutorial().shownRing() ? tutorial().shownRing()->parent() : nullptr;
    const bool asksToClose = step.typeEvent_1 == TypeEvent::closed_panel && game.find("tutor");
    // The callback runs before the tap, while the hint is still on the screen, and only if there
    // is a hint to act on.
    if ((ringed || asksToClose) && beforeFollowingHint)
        beforeFollowingHint();

    if (ringed)
        game.tap(*ringed);
    else if (asksToClose)
        player_.closeScreen();
    else if (contains(step.cond_nameElementUI, "Action_place"))
        player_.enter(Player::home());
}

// The events in the first switch find their own way. The rest are done inside the place that an
// earlier step has marked.
void Student::obeyLine(const Task& step) {
    const PlayerData& record = playerData();
    using enum TypeEvent;
    switch (step.typeEvent_1) {
    case type_buildObject: return player_.walkTo(destination(step));
    case type_place: return player_.enter(Player::home());
    case timeValue:
        // Without a home there is no bed to go to.
        if (!Player::home().empty())
            player_.sleep();
        return;
    case complete_listGoals:
        for (const auto& [number, target] : record.setsOfGoals.at(step.valueEvent_id_1)->dict_targets)
            if (!target->completed)
                reachGoal(*target);
        // Gives the tutorial time to notice the goals before the next move.
        return player_.wait(2 * kPauseSeconds);
    case get_work_plan:
        if (tutorial().shownRing() && beforeFollowingHint)
            beforeFollowingHint();
        return player_.workShift(step.valueEvent_1);
    default: break;
    }

    player_.enter(destination(step));
    switch (step.typeEvent_1) {
    case buy_course: player_.buyCourse(tastes_.course); break;
    case complete_course: player_.attendLectures(courseToFinish()); break;
    case get_food: player_.eat(); break;
    // A pointer to a member serves as the worth: the action's own value of that field.
    case get_drunk: player_.doBestAction(&ActionMyPlayer::intox); break;
    case get_mood: player_.doBestAction(&ActionMyPlayer::emotions); break;
    case workout_calories: player_.doBestAction(&ActionMyPlayer::calories); break;
    default: throw DriverError("the line asks for something unknown");
    }
}

// The course of its taste, or else whichever one the player has begun, as by a tap of its own.
std::string Student::courseToFinish() const {
    const auto& courses = playerData().courses;
    if (courses.contains(tastes_.course))
        return tastes_.course;
    // Courses that are done already are passed over.
    for (const auto& [id, course] : courses)
        if (!course->done)
            return id;
    throw DriverError("no course has been bought to finish");
}

void Student::reachGoal(const Task& target) {
    const auto buy = [&](const char* idProduct) {
        // Buys only what is still lacking: with 5 asked for and 2 done, 3.
        player_.buyGroceries(idProduct, target.count_actions - target.count_actions_done);
    };
    using enum typeOfTarget;
    switch (target.type) {
    case buy_refrigerator: return player_.buyHomeGoods(typeItem::refrigerator);
    case buy_tv: return player_.buyHomeGoods(typeItem::tv);
    case buy_couch: return player_.buyHomeGoods(typeItem::couch);
    case buy_groceries_buns: return buy("product_buns_16");
    case buy_groceries_chicken: return buy("product_chicken_5");
    case buy_groceries_fries: return buy("product_potato_6");
    case buy_groceries_juice: return buy("product_juice_1");
    case getJob: return player_.takeJob(tastes_.job);
    default: return;
    }
}

} // namespace game
