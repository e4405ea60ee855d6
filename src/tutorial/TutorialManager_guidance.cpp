#include "core/GameUI.h"
#include "core/Hub.h"
#include "core/MyPlayer.h"
#include "core/Panel_Dialog.h"
#include "data/Goals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kOverlayDepth = -85;
constexpr int kBubbleSiblingsBack = 12;

// The active object of that name, or else all with that tag.
std::vector<GameObject*> findElements(const std::string& name) {
    if (GameObject* named = GameObject::find(name))
        return {named};
    return GameObject::findAllWithTag(name);
}

GameObject* findElement(const Task& step) {
    const std::vector<GameObject*> elements = findElements(step.cond_nameElementUI);
    return elements.empty() ? nullptr : elements.front();
}

GameObject* findBubbleParent(const Task& step) {
    const bool onMainPanel = step.miniTutorParentMainPanel || step.cond_nameElementUI.empty();
    return onMainPanel ? GameObject::find("PanelGame") : findElement(step);
}

bool leadsToADoor(const Task& step) {
    return step.typeEvent_1 == TypeEvent::type_buildObject;
}

GameObject& place(const GameObject& original, GameObject& parent, std::string name, Vec3 position, float scale) {
    GameObject& copy = original.copy(&parent);
    copy.setName(std::move(name));
    copy.setLocalPosition(position);
    copy.setLocalScale(copy.localScale() * scale);
    return copy;
}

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
    const auto shown = std::ranges::find_if(list_effects, [](const Ref<GameObject>& ring) {
        return ring && ring->activeInHierarchy() && !ring->destroyed();
    });
    return shown == list_effects.end() ? nullptr : shown->get();
}

bool TutorialManager::isCovered(const GameObject& element) {
    const Rect rect = Interface::visibleRect(element);
    const GameObject* hit = rect.empty() ? nullptr : Interface::hitTest(rect.center());
    return hit && hit != &element && !hit->isInside(element) && !element.isInside(*hit);
}

bool TutorialManager::guide(const Step& step) {
    if (mustSkip(*step)) {
        raiseTaskNumber();
        showTutorial(nullptr, false);
        return false;
    }
    if (const Step next = wayBackTo(step); std::exchange(guiding_, next) != next) {
        reset();
        closeBubble();
        if (next != step && !next->miniTutor)
            showTutorialChar(next->info, next->text);
    }
    if (!shownRing())
        createEffectUI(guiding_);
    if (guiding_->miniTutor && !(panel_miniTutorial_scene && panel_miniTutorial_scene->activeInHierarchy()))
        showTutorialMini(guiding_);
    return true;
}

bool TutorialManager::mustSkip(const Task& step) const {
    if (!step.miniTutor || findBubbleParent(step))
        return false;
    const Step walk = walkBefore(step);
    const bool wentInUnasked = walk && checkEvent(*walk) && avatar().mode_visible != modeVisiblePlayer::none;
    return wentInUnasked || std::ranges::count(list_hiddenNameObjectsForFinding, step.cond_nameElementUI) == 0;
}

TutorialManager::Step TutorialManager::walkBefore(const Task& step) const {
    const Step before = getTask(step.number - 1);
    return before && leadsToADoor(*before) ? before : nullptr;
}

const GameObject* TutorialManager::elementOfHint(const Task& step) const {
    // Every door has the same card.
    const Step walk = walkBefore(step);
    return step.miniTutor && (!walk || checkEvent(*walk)) ? findElement(step) : nullptr;
}

// While a hint's element is away, the way to it is the last hint before it that can be followed, or the walk to the
// door that the player has strayed from.
TutorialManager::Step TutorialManager::wayBackTo(const Step& step) const {
    if (!step->miniTutor || step->cond_nameElementUI.empty() || elementOfHint(*step))
        return step;
    bool sameRun = true;
    for (int number = step->number - 1; const Step earlier = getTask(number); --number) {
        if (const GameObject* element = elementOfHint(*earlier); element && !isCovered(*element))
            return earlier;
        if (leadsToADoor(*earlier))
            return sameRun && !checkEvent(*earlier) ? earlier : step;
        sameRun = sameRun && earlier->miniTutor && earlier->typeBranch == step->typeBranch;
    }
    return step;
}

void TutorialManager::createEffectUI(const Step& task_) {
    const std::vector<GameObject*> targets = findElements(task_->cond_nameElementUI);
    if (targets.empty())
        return;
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
    bubble.setSiblingIndex(bubble.siblingIndex() - kBubbleSiblingsBack);
    // The trailing blanks are a pause for the message box, and would only take room here.
    setText(bubble, "Text", task_->info.substr(0, task_->info.find_last_not_of(' ') + 1));
    partOf(bubble, "ButtonClose").get<Button>()->addListener([this] { closeBubble(); });
    panel_miniTutorial_scene = bubble;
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
    if (!button || std::ranges::count(listeners_, button, [](const Listener& known) { return known.button.get(); }))
        return;
    const auto listener = [this, pressed = Ref(objUI), task_] { clickButtonUIListener(*pressed, task_); };
    listeners_.push_back({button, button->addListener(listener)});
}

void TutorialManager::clickButtonUIListener(const GameObject& objUI, const Step& task_) {
    // The way back to the current step's element completes nothing.
    if (task_ != currentStep())
        return;
    modeMiniTutor = false;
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
    for (const Listener& listener : std::exchange(listeners_, {}))
        if (listener.button)
            listener.button->removeListener(listener.id);
}

void TutorialManager::clearGuidance() {
    reset();
    closeBubble();
    guiding_ = nullptr;
    discard(arrowObject_scene);
    while (!dict_parentDarkUI.empty())
        lowerElement(dict_parentDarkUI.back().first);
}

void TutorialManager::editDarkEffect(const Step& task_, bool del) {
    GameObject& darkLayer = *gameUI().layer_DarkLayerTutorial;
    for (const auto& [name, dropsLayer] : task_->dict_darkEffectsForUI) {
        const bool lifted = dict_parentDarkUI.contains(name);
        GameObject* element = GameObject::find(name);
        if (del && lifted) {
            lowerElement(name);
        } else if (!del && !lifted && element) {
            dict_parentDarkUI[name] = {element, element->parent(), element->siblingIndex()};
            element->setParent(&darkLayer, false);
            element->setSiblingIndex(0);
            darkLayer.setActive(true);
        }
    }
}

void TutorialManager::lowerElement(const std::string& name) {
    const auto entry = dict_parentDarkUI.find(name);
    if (const LiftedElement& lifted = entry->second; lifted.element && lifted.parent) {
        lifted.element->setParent(lifted.parent, false);
        lifted.element->setSiblingIndex(lifted.siblingIndex);
    }
    dict_parentDarkUI.erase(entry);
    gameUI().layer_DarkLayerTutorial->setActive(!dict_parentDarkUI.empty());
}

} // namespace game
