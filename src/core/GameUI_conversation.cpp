/*
 * Runs a conversation on the HUD, from opening its screen to restoring what lay under it. Opening
 * stores the partner in the hub, offers the answers and starts a countdown that reschedules itself
 * until it is stopped or runs out, when it picks an answer for the player. A chosen answer stops
 * the countdown, shows the reply and schedules the partner's gesture. Closing cancels both pending
 * calls before it lets go of the partner they work on.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel_Dialog.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "panels/Panel_BuildActions.h"
#include "platform/system/Random.h"
#include "platform/ui/Slider.h"
#include "world/AnimationController.h"
#include "world/BuildObject.h"
#include "world/Human.h"

namespace game {
namespace {

// The frames that the player has for an answer.
constexpr float time_value_dialog_end_standart_value = 2500;
// They hold a reply on the screen.
constexpr int kBlanksAfterReply = 74;
constexpr double kSecondsBeforeGesture = 0.75;

struct Gesture {
    std::string animation;
    float seconds;
    float speed;
};

// The first match wins, so a mode outranks the feelings: a partner in kiss_1 with negative_ set
// still gets kiss(1) for 3 seconds at speed 1. With no match, a random talk animation is used.
Gesture gestureOf(const Human& person) {
    const auto kiss = [&person](int number) { return AnimationController::kissAnimation(person.sex, number); };
    // clang-format off
    if (person.mode == modeHuman::sex)    return {kiss(2), 7, 1};
    if (person.mode == modeHuman::kiss_2) return {kiss(2), 4.5f, 1};
    if (person.mode == modeHuman::kiss_1) return {kiss(1), 3, 1};
    if (person.negative_)                 return {"Animation_Talk_Negative_1", 3, 0.9f};
    if (person.blushes_)                  return {"Animation_blushes_1", 2, 1};
    // clang-format on
    return {format("Animation_Talk_{}", Random::range(1, 4)), 2, 0.85f};
}

// What the countdown may say for the player: an answer that goes on talking, and that the player could have chosen.
bool keepsTalking(const ActionMyPlayer& option) {
    const typeDialog kind = option.type_dialog;
    return option.type == typeActions::answer && option.active && kind != typeDialog::finish &&
           kind != typeDialog::finishMobile && kind != typeDialog::finishDate;
}

} // namespace

void GameUI::action_openPanelCharactersDialog(Human& choosedHuman) {
    // A date begins by the clock, whatever the player is looking at.
    putApplicationAway();
    dropMenu();
    // The building is noted before the loop hides the goods screen, so that closeConversation can
    // open the same goods again.
    if (panel_HomeGoods->activeSelf())
        goodsUnderConversation_ = panel_BuildActions->get<Panel_BuildActions>()->build_obj;
    for (const Object& screen : {panel_Humans, panel_HomeGoods, panel_Offers_Ads})
        screen->setActive(false);
    if (typePlacePanel == kTabCompany)
        showTab(kTabActions);

    hub().choosedHuman = choosedHuman;
    hub().type_place = TypePlace::dialog;
    choosedHuman.update_point_human();
    panel_CharactersDialog->setActive(true);
    for (const Ref<GameObject>& point : {hub().point_dialog_player, hub().point_dialog_human})
        active_effect_UI(*point, false);
    updateVisibleUI();
    offerAnswers();
    startCountdown();
}

void GameUI::offerAnswers() {
    awaitsReply_ = false;
    updateActions();
}

// stopCountdown comes first because it drops a pending tick, so two never run side by side, and
// because it zeroes the limit that is set next.
void GameUI::startCountdown() {
    stopCountdown();
    time_value_dialog_end = time_value_dialog_end_standart_value;
    slider_dialog->object().setActive(true);
    timer_dialog();
}

// The pending tick is cancelled along with zeroing the limit, as timer_dialog divides by it.
void GameUI::stopCountdown() {
    cancelCalls(&GameUI::timer_dialog);
    time_value_dialog = time_value_dialog_end = 0;
    slider_dialog->setValue(0);
    slider_dialog->object().setActive(false);
}

void GameUI::start_dialog_timer() {
    const ActionMyPlayer* last = hub().selectedAction.get();
    const bool makingPlans =
        last && (last->type_dialog == typeDialog::offetToSee || last->type_dialog == typeDialog::place);
    if (last && !makingPlans)
        startCountdown();
    else
        stopCountdown();
}

// Each tick adds 1 and books the next one; 1250 counted ticks of 2500 put the slider at 0.5. While
// an action runs the ticks go on without counting, so the time left is kept.
void GameUI::timer_dialog() {
    if (!hasAvatar() || !hub().choosedHuman)
        return stopCountdown();
    // No answer can be given while an action runs: it would take the action's place and leave the clock racing.
    const bool busy = hub().mode == modeGame::doAction;
    if (busy || time_value_dialog <= time_value_dialog_end) {
        time_value_dialog += busy ? 0 : 1;
        slider_dialog->setValue(time_value_dialog / time_value_dialog_end);
        return callLater(0, &GameUI::timer_dialog);
    }

    stopCountdown();
    std::vector<const ActionMyPlayer*> candidates;
    for (const auto& [id, option] : actions)
        if (keepsTalking(*option))
            candidates.push_back(option.get());
    if (!candidates.empty())
        executeAction(get_action_list(*Random::pick(candidates)));
}

// Needs a partner in the hub. The reply is asked for after choosedDialogID is set, and
// offerAnswers later sets awaitsReply_ back.
void GameUI::showAnswer(const ActionMyPlayer& option) {
    Human& person = *hub().choosedHuman;
    person.choosedDialogID = option.id;
    const std::string reply = person.getAnswer() + std::string(kBlanksAfterReply, ' ');
    stopCountdown();
    callLater(kSecondsBeforeGesture, &GameUI::start_animation_human);
    awaitsReply_ = true;
    panel_Actions->setActive(false);
    panel_dialog->showReply(reply, person.nameHuman);
}

// The partner is looked up again here because this runs after a delay. For a mobile event the
// gesture is skipped, which leaves the animation of startPhoneCall alone.
void GameUI::start_animation_human() {
    Human* person = hub().choosedHuman;
    if (!person || person->typeEventDialog == typeEventDialog::mobile)
        return;
    const Gesture gesture = gestureOf(*person);
    person->setAnimation(gesture.animation, gesture.seconds, gesture.speed);
}

// The closing message appears only if a conversation was open, so a second call does not show it
// twice; updateActions_ is obeyed either way.
void GameUI::finishDialogUI(const ClosingMessage& values_extra, bool updateActions_) {
    if (hub().type_place == TypePlace::dialog) {
        closeConversation();
        if (!values_extra.text.empty())
            startRoutine(startDialogExtra(values_extra));
    }
    if (updateActions_)
        updateActions();
}

void GameUI::closeConversation() {
    stopCountdown();
    cancelCalls(&GameUI::start_animation_human);
    // An answer that stayed selected would pass for a running action.
    if (hub().selectedAction && hub().selectedAction->type == typeActions::answer)
        hub().clearAction();
    avatar().mobile_object->setActive(false);
    avatar().mode = modePlayer::none;
    panel_CharactersDialog->setActive(false);
    hub().type_place = TypePlace::main;

    if (Human* person = std::exchange(hub().choosedHuman, nullptr)) {
        if (person->mobile_object)
            person->mobile_object->setActive(false);
        person->forgetConversation();
        person->update_point_human();
    }
    updateVisibleUI();
    updateVisibleUI_mobileMenu();

    // Taking the noted building empties the field, so a later conversation can't reopen old goods.
    // They come back only if the player is still inside that building.
    if (const Ref<BuildObject> building = std::exchange(goodsUnderConversation_, nullptr);
        building && isInside(building->idBuild)) {
        Panel_BuildActions& door = *panel_BuildActions->get<Panel_BuildActions>();
        door.build_obj = building;
        door.action_buyItems();
    }
}

// Takes the message by value: the coroutine outlives the call, and a reference could dangle during
// the wait. The avatar may be gone by then, hence the check.
Routine GameUI::startDialogExtra(ClosingMessage message) {
    co_await waitSeconds(message.delay);
    if (hasAvatar())
        showMessage(message.text, message.title);
}

} // namespace game
