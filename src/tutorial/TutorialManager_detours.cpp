#include "core/Hub.h"
#include "core/MyPlayer.h"
#include "data/Goals.h"
#include "tutorial/Reach.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {

bool leadsToADoor(const Task& step) {
    return step.typeEvent_1 == TypeEvent::type_buildObject;
}

} // namespace

TutorialManager::Step TutorialManager::walkBefore(const Task& step) const {
    const Step before = getTask(step.number - 1);
    return before && leadsToADoor(*before) ? before : nullptr;
}

TutorialManager::Step TutorialManager::walkAfter(const Task& step) const {
    Step next = getTask(step.number + 1);
    while (next && next->miniTutor && next->typeBranch == step.typeBranch)
        next = getTask(next->number + 1);
    return next && leadsToADoor(*next) && next->typeBranch == step.typeBranch ? next : nullptr;
}

bool TutorialManager::canFollow(const Step& step) const {
    const GameObject* element = step && step->miniTutor ? findElement(*step) : nullptr;
    if (!element || isCovered(*element))
        return false;
    // Every door has the same card.
    const Step walk = walkBefore(*step);
    return !walk || checkEvent(*walk);
}

// A hint is skipped when the player was ahead of it, and when its element is missing and not waited for.
bool TutorialManager::mustSkip(const Task& step) const {
    if (!step.miniTutor)
        return false;
    // The player already stands where these hints lead.
    if (const Step walk = walkAfter(step); walk && checkEvent(*walk))
        return true;
    if (const GameObject* element = findElement(step))
        return isCovered(*element) && canFollow(getTask(step.number + 1));
    if (step.miniTutorParentMainPanel)
        return false;
    const Step walk = walkBefore(step);
    const bool wentIn = walk && checkEvent(*walk) && avatar().mode_visible != modeVisiblePlayer::none;
    return wentIn || std::ranges::count(list_hiddenNameObjectsForFinding, step.cond_nameElementUI) == 0;
}

// A hint that cannot be followed gives way to the last one of its errand before it that can, to the walk to the door
// that the player has left, or to closing what is open.
TutorialManager::Step TutorialManager::stepToShow(const Step& step) const {
    if (!step->miniTutor || step->cond_nameElementUI.empty() || canFollow(step))
        return step;
    bool atThatDoor = true;
    for (int number = step->number - 1; const Step earlier = getTask(number); --number) {
        if (canFollow(earlier))
            return earlier;
        if (leadsToADoor(*earlier)) {
            if (atThatDoor && !checkEvent(*earlier))
                return earlier;
            break;
        }
        // A line that waits for something else, or offers a choice, ends an errand whose hints lead elsewhere.
        if (!earlier->miniTutor &&
            (earlier->typeEvent_1 != TypeEvent::none || earlier->typeBranch_1 != TypeBranch::none))
            break;
        atThatDoor = atThatDoor && earlier->typeEvent_1 == TypeEvent::none && earlier->typeBranch == step->typeBranch;
    }
    // A patient is kept in until cured, so the way out is no way on.
    const GameObject* close = findCloseButton();
    if (!close || (close->name() == "Button_CancelAction" && avatar().keptInHospital()))
        return step;
    return closingHint_;
}

} // namespace game
