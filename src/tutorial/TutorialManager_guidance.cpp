/*
 * Shows the player where to press, with rings, a bubble, an arrow and elements lifted onto a dark
 * layer. guide is called again and again: it takes the step to show from the detours, rebuilds the
 * guidance when that step or its element has changed, and otherwise adds what is missing. Rings
 * and bubbles put listeners on the buttons, and a press of the current step's button leads through
 * clickButtonUIListener to setDoneTask. Rings and listeners are removed together by reset,
 * everything by clearGuidance.
 */
#include "core/GameUI.h"
#include "core/Hub.h"
#include "core/Panel_Dialog.h"
#include "data/Goals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "tutorial/Reach.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kOverlayDepth = -85;
constexpr int kBubbleSiblingsBack = 12;

// The position is local to the parent, and the scale multiplies the template's own: 2 with a
// factor of 0.5 gives 1.
GameObject& place(const GameObject& original, GameObject& parent, std::string name, Vec3 position, float scale) {
    GameObject& copy = original.copy(&parent);
    copy.setName(std::move(name));
    copy.setLocalPosition(position);
    copy.setLocalScale(copy.localScale() * scale);
    return copy;
}

// Takes null as well, so clearing twice does no harm.
void discard(Ref<GameObject>& object) {
    if (object)
        object->destroy();
    object = nullptr;
}

} // namespace

void TutorialManager::showTutorialChar(const std::string& text_, const std::string& title_) {
    gameUI().panel_dialog->showTutorialLine(text_, title_.empty() ? name_tutorialUnit : title_);
}

GameObject* TutorialManager::shownRing() const {
    // A ring on a hidden element does not count as shown, which makes guide look for the element
    // again.
    const auto shown = std::ranges::find_if(list_effects, [](const Ref<GameObject>& ring) {
        return ring && ring->activeInHierarchy() && !ring->destroyed();
    });
    return shown == list_effects.end() ? nullptr : shown->get();
}

bool TutorialManager::DoesTagExist(const std::string& aTag) {
    return GameObject::findWithTag(aTag) != nullptr;
}

std::vector<GameObject*> TutorialManager::findElements(const Task& step) const {
    // The closing hint is known by identity, since its element is whichever button closes
    // something at the moment. Other steps try the name first and then the tag, which may give
    // several elements.
    if (GameObject* single =
            &step == closingHint_.get() ? findCloseButton() : GameObject::find(step.cond_nameElementUI))
        return {single};
    if (!DoesTagExist(step.cond_nameElementUI))
        return {};
    return GameObject::findAllWithTag(step.cond_nameElementUI);
}

GameObject* TutorialManager::findElement(const Task& step) const {
    const std::vector<GameObject*> elements = findElements(step);
    return elements.empty() ? nullptr : elements.front();
}

GameObject* TutorialManager::findBubbleParent(const Task& step) const {
    // In the main panel the bubble can stand even while the step's element is away.
    return step.miniTutorParentMainPanel ? GameObject::find("PanelGame") : findElement(step);
}

bool TutorialManager::guide(const Step& step) {
    // The bubble must not count as covering what it is about to make way for.
    if (panel_miniTutorial_scene)
        panel_miniTutorial_scene->setActive(false);
    if (mustSkip(*step)) {
        // Moves on without marking the step completed, though its rewards are paid. showTutorial
        // calls guide for the next step, so a run of hints to be skipped is passed in one go.
        raiseTaskNumber();
        showTutorial(nullptr, false);
        return false;
    }
    const Step shown = stepToShow(step);
    GameObject* element = findElement(*shown);
    // The element is compared as well as the step, because a list or panel built anew can bring
    // another object under the same name.
    if (shown != guiding_ || element != guidedElement_.get()) {
        reset();
        closeBubble();
        guiding_ = shown;
        guidedElement_ = element;
        // A detour back to a spoken line repeats it; the current step's own line comes from
        // showTutorial.
        if (shown != step && !shown->miniTutor)
            showTutorialChar(shown->info, shown->text);
    }
    if (!shownRing())
        createEffectUI(shown);
    if (panel_miniTutorial_scene)
        panel_miniTutorial_scene->setActive(true);
    else if (shown->miniTutor)
        showTutorialMini(shown);
    return true;
}

void TutorialManager::createEffectUI(const Step& task_) {
    const std::vector<GameObject*> targets = findElements(*task_);
    // Nothing is touched while the element is away; a later call to guide tries again.
    if (targets.empty())
        return;
    // Rings may still exist here although none is visible, and would otherwise pile up.
    reset();
    const GameObject& ring = task_->effect_cell ? *highlightEffect_cell : *highlightEffect_target;
    const Vec3 offset{task_->circle_pos_x, task_->circle_pos_y, task_->circle_pos_z};
    for (GameObject* target : targets) {
        list_effects.emplace_back(place(ring, *target, "EffectTutorial", offset, task_->circle_scale));
        clickButtonUI(*target, task_);
    }
    Interface::scrollIntoView(*targets.front());
}

void TutorialManager::showTutorialMini(const Step& task_) {
    closeBubble();
    GameObject* element = findBubbleParent(*task_);
    if (!element)
        return;

    GameObject& bubble = place(*panel_miniTutorial, *element, "tutor",
                               {task_->tutor_pos_x, task_->tutor_pos_y, kOverlayDepth}, task_->tutor_scale);
    // An index of 20 becomes 8, which puts 12 siblings after the bubble that were before it.
    bubble.setSiblingIndex(bubble.siblingIndex() - kBubbleSiblingsBack);
    // The trailing blanks are a pause for the message box, and would only take room here.
    setText(bubble, "Text", task_->info.substr(0, task_->info.find_last_not_of(' ') + 1));
    partOf(bubble, "ButtonClose").get<Button>()->addListener([this] { closeBubble(); });
    panel_miniTutorial_scene = bubble;
    // Closing a panel need not happen through the marked button, so for that event the condition
    // is tested while the bubble is up.
    modeMiniTutor = task_->typeEvent_1 != TypeEvent::closed_panel;
    clickButtonUI(*element, task_);
}

void TutorialManager::closeBubble() {
    discard(panel_miniTutorial_scene);
    modeMiniTutor = false;
}

void TutorialManager::showArrowUI(const Task& task_) {
    if (GameObject* panel = GameObject::find("Panel"))
        arrowObject_scene = place(*arrowObject, *panel, "arrowTutorUI",
                                  {task_.arrow_pos_x, task_.arrow_pos_y, kOverlayDepth}, task_.arrow_scale);
}

void TutorialManager::clickButtonUI(GameObject& objUI, const Step& task_) {
    Button* button = objUI.get<Button>();
    // Ring and bubble may both ask for the same button. One listener is enough; with two, a single
    // press would be handled twice.
    if (!button || std::ranges::count(listeners_, button, [](const Listener& known) { return known.button.get(); }))
        return;
    const auto listener = [this, pressed = Ref(objUI), task_] { clickButtonUIListener(*pressed, task_); };
    listeners_.push_back({button, button->addListener(listener)});
}

void TutorialManager::clickButtonUIListener(const GameObject& objUI, const Step& task_) {
    // A detour completes nothing.
    if (const Step current = currentStep(); task_ != current) {
        // The press may have opened or closed something, so the way on is worked out at once and
        // not at the next tick.
        if (current)
            guide(current);
        return;
    }
    modeMiniTutor = false;
    // The entry is looked up by the name of the button's parent. If its flag is set, all the
    // elements this step lifted go back, not just that one.
    const auto lifted = task_->dict_darkEffectsForUI.find(objUI.parent()->name());
    if (lifted != task_->dict_darkEffectsForUI.end() && lifted->second)
        editDarkEffect(task_, true);
    // When the press does not finish the step, the next tick brings ring and listener back.
    reset();
    setDoneTask(task_);
}

void TutorialManager::reset() {
    for (Ref<GameObject>& ring : list_effects)
        discard(ring);
    list_effects.clear();
    // The list is emptied before the loop runs. A button that has gone in the meantime is passed
    // over.
    for (const Listener& listener : std::exchange(listeners_, {}))
        if (listener.button)
            listener.button->removeListener(listener.id);
}

void TutorialManager::clearGuidance() {
    reset();
    closeBubble();
    // Makes the next guide see a change and build everything anew, even for the same step.
    guiding_ = nullptr;
    discard(arrowObject_scene);
    // The indices were noted one lift at a time, so they fit only in reverse. If A at 0 and B at 1
    // are lifted in that order, both note 0, and B must return first for A to end up ahead of it.
    while (!dict_parentDarkUI.empty())
        lowerElement(dict_parentDarkUI.back().first);
}

void TutorialManager::editDarkEffect(const Step& task_, bool del) {
    GameObject& darkLayer = *gameUI().layer_DarkLayerTutorial;
    for (const auto& [name, dropsLayer] : task_->dict_darkEffectsForUI) {
        // An element already lifted must not be noted again, or the dark layer would be stored as
        // its parent.
        const bool lifted = dict_parentDarkUI.contains(name);
        GameObject* element = GameObject::find(name);
        if (del && lifted) {
            lowerElement(name);
        } else if (!del && !lifted && element) {
            // Parent and index have to be read before the move below changes them.
            dict_parentDarkUI[name] = {element, element->parent(), element->siblingIndex()};
            element->setParent(&darkLayer, false);
            element->setSiblingIndex(0);
            darkLayer.setActive(true);
        }
    }
}

// The name must have an entry. It may be a reference to that entry's own key, as from
// clearGuidance, so it must not be read after the erase.
void TutorialManager::lowerElement(const std::string& name) {
    const auto entry = dict_parentDarkUI.find(name);
    // If the element or its old parent is gone there is nothing to put back, and the entry is just
    // dropped.
    if (const LiftedElement& lifted = entry->second; lifted.element && lifted.parent) {
        lifted.element->setParent(lifted.parent, false);
        lifted.element->setSiblingIndex(lifted.siblingIndex);
    }
    dict_parentDarkUI.erase(entry);
    // The layer stays up as long as another element is still on it.
    gameUI().layer_DarkLayerTutorial->setActive(!dict_parentDarkUI.empty());
}

} // namespace game
