/*
 * Moves the player through the numbered steps by way of the number in the player record. A
 * repeating tick has guide put up the guidance, then finishes the step if its text or its event
 * allows; button presses reach setDoneTask as well. From there raiseTaskNumber pays, clears the
 * guidance and picks the next step, and showTutorial presents it. fill_tutorial_char must have run
 * for the present avatar, since currentStep gives nothing before. The main tasks form a separate
 * chain, checked on every second tick.
 */
#include "tutorial/TutorialManager.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel_Choices.h"
#include "core/Panel_Dialog.h"
#include "core/SceneControl.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/PlayerData.h"
#include "platform/ui/RichText.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr double kTickSeconds = 1;
constexpr int kTicksPerMainTaskCheck = 2;

bool hasCondition(const Task& step) {
    return step.typeEvent_1 != TypeEvent::none || step.typeEvent_2 != TypeEvent::none ||
           step.typeEvent_3 != TypeEvent::none;
}

// Holds from the moment the step offers branches until the player record carries one.
bool awaitsChoice(const Task& step) {
    return step.typeBranch_1 != TypeBranch::none && playerData().typeBranch == TypeBranch::none;
}

void offerChoice(const Task& step) {
    GameObject& panel = *gameUI().panel_Choices;
    // The tick comes here again while the player is thinking, so an open panel is not filled anew.
    if (panel.activeSelf())
        return;
    std::vector branches{step.typeBranch_1, step.typeBranch_2, step.typeBranch_3};
    std::erase(branches, TypeBranch::none);
    panel.setActive(true);
    // Cuts trailing blanks: in "Who?  " the last other character is at 3, so 4 are kept. For
    // blanks alone npos + 1 wraps to 0 and the question is empty.
    setText(panel, "Question", step.info.substr(0, step.info.find_last_not_of(' ') + 1));
    panel.get<Panel_Choices>()->fill(branches);
}

void payRewards(const Task& task) {
    if (!task.dict_rewards.empty())
        gameUI().openPanelGetReward(GlobalFunctions::locText("The reward for the task."), task.dict_rewards);
}

} // namespace

bool TutorialManager::ready() const {
    return hasAvatar() && preparedFor_.get() == &avatar();
}

TutorialManager::Step TutorialManager::currentStep() const {
    return ready() ? getTask(playerData().task_tutorial_number) : nullptr;
}

void TutorialManager::fill_tutorial_char() {
    if (!hasAvatar())
        return;
    // Comes before the steps are rebuilt, so that no ring, listener or lifted element of the old
    // ones stays behind.
    clearGuidance();
    preparedFor_ = avatar();
    name_tutorialUnit = RichText::escape(playerData().namePlayer);
    fill();
    loadDynamicsTasks();
    loadMainTasks();
    // The first tick comes once the step has been shown, or it would take a line for read.
    cancelCalls(&TutorialManager::timer);
    // With the pending call cancelled first, a repeated set-up leaves one timer running and not
    // two.
    callLater(0, &TutorialManager::timer);
}

void TutorialManager::startTutorial() {
    if (!ready())
        return;
    // From 0, where no tutorial runs, this leads to step 1.
    ++playerData().task_tutorial_number;
    showTutorial(nullptr, false);
    checkTutorial();
}

void TutorialManager::loadMainTasks() {
    playerData().main_tutorial_tasks.insert(dict_mainTasks.begin(), dict_mainTasks.end());
}

void TutorialManager::loadDynamicsTasks() {
    playerData().dynamic_tutorial_tasks.insert(dict_dynamicTasks.begin(), dict_dynamicTasks.end());
}

void TutorialManager::timer() {
    checkTutorial();
    if (time_value++ % kTicksPerMainTaskCheck == 0)
        checkTutorialTasks();
    callLater(kTickSeconds, &TutorialManager::timer);
}

void TutorialManager::checkTutorial() {
    const Step step = currentStep();
    if (!step) {
        clearGuidance();
        buttonTask->setActive(false);
        return;
    }
    // Behind a menu the player can neither read nor press anything, and the HUD's elements may all be away.
    if (hub().menuOpen())
        return;

    // guide has to come first: when it skips a step it returns false, and `step` is then no longer
    // the current one and must not be completed.
    if (guide(step) && !gameUI().panel_dialog->dialogTimer && !modeMiniTutor) {
        if (awaitsChoice(*step)) {
            offerChoice(*step);
            return;
        }
        // With cond_endText the end of the text is enough to get here, but setDoneTask still holds
        // the step back while it has an unmet event.
        if (step->cond_endText || checkEvent(*step))
            setDoneTask(step);
    }
    buttonTask->setActive(true);
}

void TutorialManager::checkTutorialTasks() {
    if (!ready() || gameUI().panel_dialog->dialogTimer)
        return;
    const TaskTable& tasks = playerData().main_tutorial_tasks;
    for (const auto& [number, task] : tasks) {
        if (task->completed || !task->active || !checkEvent(*task))
            continue;
        task->completed = true;
        // Opens the next task of the chain. If the loop has yet to reach it and its event already
        // holds, it is completed in this same pass.
        if (const Step next = findRow(tasks, number + 1))
            next->active = true;
        payRewards(*task);
    }
}

void TutorialManager::setDoneTask(const Step& step) {
    // A button press arrives here without its event having been tested, so the condition is
    // checked again. The completed flag keeps a step from being paid twice.
    if (step->completed || (hasCondition(*step) && !checkEvent(*step)))
        return;
    step->completed = true;
    raiseTaskNumber();
    showTutorial(nullptr, false);
}

void TutorialManager::raiseTaskNumber() {
    PlayerData& player = playerData();
    // Needs a running step, as the result is used unchecked. It is kept because the number changes
    // below.
    const Step left = currentStep();
    AnalyticsManager::log(format("tutorial_number_{}", left->number));
    payRewards(*left);
    clearGuidance();

    const auto inOtherBranch = [&player](const Task& step) {
        return player.typeBranch != TypeBranch::none && step.typeBranch != TypeBranch::none &&
               step.typeBranch != player.typeBranch;
    };
    // On a branch, leaving step 7 with 8 and 9 on the other branch leads to 10.
    Step next = getTask(left->number + 1);
    while (next && inOtherBranch(*next))
        next = getTask(next->number + 1);

    player.task_tutorial_number = next ? next->number : 0;
    // A step common to both branches ends the branch, so that a later choice is offered afresh.
    if (next && next->typeBranch == TypeBranch::none)
        player.typeBranch = TypeBranch::none;
}

void TutorialManager::setPreviousTaskForMiniTutor() {
    // Walks back over a run of hints to the step before it: from hint 6, with 5 a hint and 4 a
    // line, it stops at 4. Steps 5 and 4 are reopened, or setDoneTask would refuse them.
    for (Step step = currentStep(); step->miniTutor && getTask(step->number - 1);) {
        step = getTask(step->number - 1);
        step->completed = false;
        playerData().task_tutorial_number = step->number;
    }
}

void TutorialManager::showTutorial(const Step& task_, bool firstLaunch) {
    clearGuidance();
    if (const Step current = currentStep(); firstLaunch && current && current->typeBranch == TypeBranch::none)
        setPreviousTaskForMiniTutor();
    // Read only now, since the lines above may have moved the number back.
    const Step step = task_ ? task_ : currentStep();
    if (!step)
        return;

    editDarkEffect(step, false);
    if (step->arrowUI)
        showArrowUI(*step);
    if (!step->miniTutor)
        showTutorialChar(step->info, step->text);
    guide(step);
}

void TutorialManager::showTutorial_Action() {
    showTutorial(nullptr, false);
    // A hint whose element is away has nothing to point at, but the player has asked what to do.
    if (guiding_ && guiding_->miniTutor && !panel_miniTutorial_scene)
        showTutorialChar(guiding_->info, guiding_->text);
}

} // namespace game
