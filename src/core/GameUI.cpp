/*
 * The shell of the HUD: it sets the starting state, copies the player's data into the labels, and
 * decides which groups of panels show together. The update methods pull from the player's data and
 * the hub whenever they are called and keep nothing of their own, so a caller that changes that
 * data must call the matching one. Most of them do nothing until there is an avatar.
 */
#include "core/GameUI.h"

#include "core/MyPlayer.h"
#include "core/Panel_ActualTask.h"
#include "core/Panel_Dialog.h"
#include "core/Panel_GetReward.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;

void GameUI::onStart() {
    if (getTypeResolution() == kTabletScreen)
        canvasScaler->referenceResolution = kTabletResolution;
}

void GameUI::remark(const std::string& text) {
    showMessage(locText(text));
}

// Brings the HUD to its starting state, whatever was open before. The phone, the place, the
// countdown and the conversation have their own ways to close; the rest is hidden by the list
// below, to which a new panel that must start hidden has to be added.
void GameUI::firstFillUI() {
    putApplicationAway();
    dropMenu();
    closePlace();
    stopCountdown();
    panel_dialog->clear();
    // clang-format off
    for (const Object& hidden : {
             panel_Moving, panel_Recipes, panel_SearchJob, panel_Shedule, panel_Rating, panel_Bank, panel_BookStore,
             panel_ProfitExpenses, panel_Contacts, panel_Humans, panel_CharactersDialog, panel_Offers_Ads,
             panel_SetsOfGoals, panel_GetReward, panel_ActualTasks, panel_CharacterTutorial, panel_DailyGift,
             panel_BuildActions, panel_PauseMenu, panel_Navigation, panel_Minimap, panel_Choices, button_Humans,
             button_FullIndicators, popup_Info, popup_YesNo, layer_Calories, layer_Drunk, layer_Work, layer_PayRaise,
             layer_Health, layer_Actions, layer_DarkLayerTutorial})
        hidden->setActive(false);
    // clang-format on
    button_PlayerMenu->setActive(true);
    button_MobileMenu->setActive(true);
}

void GameUI::updateInfo() {
    // Outside a building the label keeps the last name.
    if (hasAvatar() && playerData().currentBuild)
        text_nameOfPlace->setText(locText(playerData().currentBuild->nameOfPlace));
}

void GameUI::updateBalance() {
    // Adding zero turns the negative zero of a small debt into a plain one.
    if (hasAvatar())
        text_balance->setText(moneyText(roundHalfEven(playerData().balance) + 0.0));
    // A shop left open while the bills of the night come in no longer sells what they leave unaffordable.
    Shopping::withdrawUnaffordableOffers();
}

void GameUI::updateTime() {
    if (!hasAvatar())
        return;
    const PlayerData& player = playerData();
    text_time->setText(getTimeText(player.timeValue));
    text_day->setText(format("{} {}", locText("Day"), player.day));
    text_dayWeek->setText(locText(getDayWeekText(player.dayWeek)));
}

void GameUI::updateVisibleUI() {
    if (!hasAvatar())
        return;
    const bool playerScreen = hub().type_place == TypePlace::player_menu;
    // The player's screen and the intro both hide the head, the extra buttons and the lower
    // buttons. The groups in the loop below give way only to the player's screen.
    const bool playing = !playerScreen && !DefaultsData::introMode;
    panel_PlayerMenu->setActive(playerScreen);
    for (const Object& group : {Panel_Player, panel_LeftGroup, panel_ActualTasks})
        group->setActive(!playerScreen);
    Panel_Head->setActive(playing);
    panel_ExtraButtons->setActive(playing);
    const bool inTheStreet = avatar().mode_visible == modeVisiblePlayer::none;
    Panel_LowerButtons->setActive(playing && inTheStreet);
    button_PlayerMenu->setActive(inTheStreet);
    button_Humans->setActive(true);
    // Only ever hides this panel; leaving the player's screen does not bring it back from here.
    if (playerScreen)
        panel_BuildActions->setActive(false);
}

void GameUI::updateVisibleUI_mobileMenu(bool close) {
    const bool covered =
        Panel_MobileMenu->activeSelf() || panel_Navigation->activeSelf() || hub().type_place == TypePlace::panel_menu;
    // Needs a tracked building as well as a free screen. The avatar is tested first because the
    // last operand reads it.
    panel_Minimap->setActive(!close && !covered && hasAvatar() && avatar().tracking_buildObject);
}

void GameUI::active_effect_UI(GameObject& object_ui, bool active, const std::string& name_effect) {
    const auto concerns = [&](const GameObject& object) {
        // Hiding ignores the name and takes every effect; only showing is narrowed to the named
        // object.
        return !active || name_effect.empty() || object.name() == name_effect;
    };
    for (GameObject* child : object_ui.children())
        if (contains(child->name(), "Effect") && concerns(*child))
            child->setActive(active);
    // Has to follow the loop above, since particles inside a child that was just shown are active
    // in the hierarchy only now. This search is not limited to names with "Effect".
    for (ParticleSystem* particles : object_ui.getAllInChildren<ParticleSystem>())
        if (particles->object().activeInHierarchy() && concerns(particles->object()))
            particles->play();
}

void GameUI::openPanelGetReward(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards) {
    auto& popup = *panel_GetReward->get<Panel_GetReward>();
    // A popup that is already up queues the new reward instead of being refilled, so the player
    // still sees the first one.
    if (popup.shown())
        popup.addToWaiting(infoReward, dict_rewards);
    else
        openPanel<Panel_GetReward>(*panel_GetReward).fill(infoReward, dict_rewards);
    sounds().playComplete();
}

void GameUI::openPanelActualTasks() {
    // The panel is filled before it is shown, and the result tells whether there is anything to
    // show.
    const bool anything = panel_ActualTasks->get<Panel_ActualTask>()->fill();
    panel_ActualTasks->setActive(anything);
    if (!anything)
        remark("You don't have any current tasks.");
}

void GameUI::openPopupInfo(const std::string& title, const std::string& text) {
    popup_Info->setActive(true);
    text_titleInfo->setText(title);
    text_textInfo->setText(text);
    setShown(*popup_Info, "ButtonsAds", false);
}

} // namespace game
