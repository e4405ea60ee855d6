#pragma once

#include "core/Hub.h"
#include "core/RowList.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Canvas;
class Image;
class ScreenRect;
class Slider;
class Text;
} // namespace platform

namespace game {

class BuildObject;
class DataUI;
class Human;
class Panel_Courses;
class Panel_Dialog;
struct ActionMyPlayer;
struct Build;

// What is said in the message box `delay` seconds after a conversation has closed.
struct ClosingMessage {
    float delay = 0;
    std::string text;
    std::string title;
};

// The in-game HUD. It refers to every panel, popup, layer and button, writes the clock and the money, slides the phone
// in and out, opens and closes the screens, lists what can be done in a place and starts it, and runs the conversation
// screen. It lives for the whole run beside the hub.
class GameUI final : public Component {
public:
    static constexpr Vec2 kTabletResolution{1280, 600};

    using Object = Ref<GameObject>;
    using Actions = OrderedMap<std::string, std::shared_ptr<ActionMyPlayer>>;

    // The values of `typePlacePanel`.
    static constexpr int kTabActions = 0, kTabWork = 1, kTabCompany = 2;
    // The values of `mode_open_mobile_menu` and `mode_open_mobile_panel`.
    static constexpr int kAtRest = 0, kSlidingIn = 1, kSlidingOut = 2;
    // The arguments of `open_panel_moving`.
    static constexpr int kTravelByMetro = 1, kTravelByTaxi = 2, kTravelByCar = 3;

    // The anchored positions between which the phone menu and the phone applications slide.
    static constexpr Vec3 first_position_mobile_menu_vector3_l{450, 47.4f, 100};
    static constexpr Vec3 finish_position_mobile_menu_vector3_l{-108.6f, 47.4f, 100};
    static constexpr Vec3 first_position_mobile_panel_vector3_l{-490, 226.5f, 0};
    static constexpr Vec3 finish_position_mobile_panel_vector3_l{-580, 283.8f, -80};
    static constexpr Vec3 finish_position_mobile_panel_vector3_l_closing{150, 283.8f, -80};

    void onStart() override;
    void onLateUpdate() override;

    // The shell (GameUI.cpp).
    void firstFillUI();
    void updateInfo();
    void updateBalance();
    void updateTime();
    void updateVisibleUI();
    void updateVisibleUI_mobileMenu(bool close = false);
    // Shows or hides the children named "...Effect..." and restarts their particles; with a name, only that one.
    static void active_effect_UI(GameObject& object_ui, bool active, const std::string& name_effect = {});
    void openPanelGetReward(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards);
    void openPanelActualTasks();
    // Shows `popup_Info` with texts that are already translated, and without its "ButtonsAds".
    void openPopupInfo(const std::string& title, const std::string& text);

    // Screens (GameUI_screens.cpp).
    void open_MenuPause();
    void open_panel_playerMenu();
    void open_panel_moving(int type);
    void action_openNavigation();
    void action_openPanelHumans();
    void action_openOffersAds();
    void action_openPanelActualTasks();
    void actions_FullIndicators();
    void action_showCurrentTutorialTask();
    void action_closePopupInfo();
    void close_darkLayerTutor();
    void close_minimap();
    void exitInMainMenu();
    void close_panel(GameObject& panel_);

    // The place that the player is in (GameUI_place.cpp).
    void close_lowerPanel(GameObject& panel_object);
    void showPanelPlace();
    void actionPlace(const std::string& id);
    void setTypePlace();
    // Selects a building tab and marks it, without rebuilding the list.
    void showTab(int tab);
    // Hides the in-building bar and every screen that belongs to a place.
    void closePlace();
    // Puts the avatar back in the street, as if it had just walked up to the door that it stands at.
    void leaveBuilding();

    // The phone (GameUI_phone.cpp).
    void open_panel_mobile(bool close);
    void open_panel(const std::string& type);
    void closeMobilePanelExtra();
    void closePanelMobile();

    // The action list (GameUI_actionList.cpp) and what its rows do (GameUI_actions.cpp).
    void updateActions(bool showBooks = false, bool showFood = false);
    // A fresh record of the action, without the state of a run; `i` is its row's number.
    static std::shared_ptr<ActionMyPlayer> get_action_list(const ActionMyPlayer& action_, int i = 0);
    void executeAction(std::shared_ptr<ActionMyPlayer> list_action);
    void cancelAction(bool sound_);
    void quitJob(const std::string& title, const std::string& text_);

    // The conversation screen (GameUI_conversation.cpp).
    void action_openPanelCharactersDialog(Human& choosedHuman);
    // Lists the options of the step that has just begun.
    void offerAnswers();
    void start_dialog_timer();
    void finishDialogUI(const ClosingMessage& values_extra, bool updateActions_);

    Ref<Canvas> canvasScaler;
    Ref<DataUI> dataUI;
    Ref<Panel_Dialog> panel_dialog;
    Ref<Panel_Courses> panel_Courses_data;

    Object panel_Canvas, Panel_LowerButtons, Panel_Player, Panel_Head, panel_LeftGroup, panel_ExtraButtons;
    Object panel_BuildActions, panel_ItemActions, panel_GroupPlaceButtons, panel_Actions;
    Object panel_Store, panel_CarRealership, panel_Butik, panel_Barbershop, panel_HomeGoods, panel_CompanyManagement;
    Object Panel_MobileMenu, panel_Recipes, panel_SearchJob, panel_Shedule, panel_Rating, panel_Bank, panel_BookStore;
    Object panel_ProfitExpenses, panel_Courses, panel_Contacts, panel_SetsOfGoals, panel_DailyGift;
    Object panel_PlayerMenu, panel_Moving, panel_Humans, panel_CharactersDialog, panel_Offers_Ads, panel_Navigation;
    Object panel_Minimap, panel_Loading, panel_PauseMenu, panel_CharacterTutorial;
    Object panel_GetReward, panel_ActualTasks, panel_Choices, popup_YesNo, popup_Info;
    Object layer_Calories, layer_Drunk, layer_Work, layer_Actions, layer_Health, layer_PayRaise;
    Object layer_DarkLayerTutorial;
    Object button_PlayerMenu, button_MobileMenu, button_Humans, button_FullIndicators;
    Object button_PlaceActions, button_WorkActions, button_CompanyMenu;
    Object button_PlaceActions_focus, button_WorkActions_focus, button_CompanyMenu_focus;

    Ref<Text> text_balance, text_time, text_day, text_dayWeek, text_nameOfPlace, text_titleInfo, text_textInfo;
    Ref<Text> text_Calories, text_CountActions, text_Drunk, text_Work, text_Health, text_PayRaise;
    Ref<Slider> progressSlider, slider_dialog, slider_energy, slider_mood, slider_food;

    Ref<ScreenRect> tr_mobileMenu;
    // The application that is on the screen or sliding, if any.
    Ref<ScreenRect> tr_mobilePanel;
    Ref<Image> background_mobileMenu;

    RowList contentActions;
    // Set by the scene: gives a filled row the look that suits its action.
    std::function<void(GameObject& row, const std::shared_ptr<ActionMyPlayer>& action)> styleActionRow;
    // The place's actions as the last rebuild got them; each row holds a copy of its own.
    Actions actions;
    int typePlacePanel = kTabActions;
    int mode_open_mobile_menu = kAtRest;
    int mode_open_mobile_panel = kAtRest;

    // The answer countdown, in frames; its end is 0 while none runs.
    float time_value_dialog = 0;
    float time_value_dialog_end = 0;

private:
    // The hero's own remark, translated.
    static void remark(const std::string& text);

    void slideMenu();
    void slideApplication();
    void dropMenu();
    void putApplicationAway();
    void startPhoneCall(Human& person);

    void hideShops();
    // The player's own record of the home in which this dish would be cooked; null for any other action.
    static std::shared_ptr<Build> kitchenFor(const ActionMyPlayer& action);
    bool listsActions() const;
    bool beginWork();
    void addActionRow(const ActionMyPlayer& action, int number);
    void clickAction(const std::shared_ptr<ActionMyPlayer>& action, GameObject& row);
    const char* refusalOf(const ActionMyPlayer& action) const;
    void stopAction();

    // Works out the chosen person's reply to an option and shows it.
    void showAnswer(const ActionMyPlayer& option);
    void timer_dialog();
    void start_animation_human();
    void startCountdown();
    void stopCountdown();
    void closeConversation();
    Routine startDialogExtra(ClosingMessage message);

    // An answer is given, and the options stay hidden until the reply has been read.
    bool awaitsReply_ = false;
    // The building whose household goods a conversation covered. They were all that the player saw of it, and come
    // back when the conversation ends, or the player would be left inside with nothing on the screen.
    Ref<BuildObject> goodsUnderConversation_;
};

} // namespace game
