/*
 * Moves the phone menu and its applications on and off the screen. Opening or closing sets a slide
 * mode, and onLateUpdate advances each slide step by step until it arrives and the mode returns to
 * kAtRest. tr_mobilePanel points at the application on show and is null when there is none. When
 * an application has slid out, a partner already chosen gets a conversation; otherwise the view
 * goes back to the game.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/PlayerData.h"
#include "panels/Panel_Bank.h"
#include "panels/Panel_Contacts.h"
#include "panels/Panel_Courses.h"
#include "panels/Panel_DailyGift.h"
#include "panels/Panel_FindingJob.h"
#include "panels/Panel_ProfitExpenses.h"
#include "panels/Panel_Rating.h"
#include "panels/Panel_Recipes.h"
#include "panels/Panel_Shedule.h"
#include "panels/Panel_Store.h"
#include "panels/Panel_Tasks.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "tutorial/TutorialManager.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

// The part of the remaining way covered per step, so a slide slows as it nears its end: with a
// share of 0.2, a gap of 100 would shrink to 80, then 64.
constexpr float kSlideShare = 10 * Time::kFrameSeconds;
constexpr float kBackdropAlpha = 0.7f;
constexpr float kBackdropFade = 0.05f;
constexpr float kWholeCallSeconds = 999;
constexpr float kCallAnimationSpeed = 0.75f;

// A pointer to member lets the constant table name a screen without a GameUI object; open_panel
// applies it to its own.
struct Application {
    std::string_view key;
    GameUI::Object GameUI::*screen;
    void (*open)(GameObject& screen);
};

// clang-format off
constexpr Application kApplications[] = {
    {"books",       &GameUI::panel_BookStore,      [](GameObject& s) { openPanel<Panel_Store>(s).fill(Panel_Store::kBooks); }},
    {"recipes",     &GameUI::panel_Recipes,        [](GameObject& s) { openPanel<Panel_Recipes>(s).fill(); }},
    {"job",         &GameUI::panel_SearchJob,      [](GameObject& s) { openPanel<Panel_FindingJob>(s).chooseDisctrict(1); }},
    {"shedule",     &GameUI::panel_Shedule,        [](GameObject& s) { openPanel<Panel_Shedule>(s).fill(); }},
    {"rating",      &GameUI::panel_Rating,         [](GameObject& s) { openPanel<Panel_Rating>(s).fill(); }},
    {"bank",        &GameUI::panel_Bank,           [](GameObject& s) { openPanel<Panel_Bank>(s).fill(); }},
    {"courses",     &GameUI::panel_Courses,        [](GameObject& s) { openPanel<Panel_Courses>(s).updateCourses(); }},
    {"accounting",  &GameUI::panel_ProfitExpenses, [](GameObject& s) { openPanel<Panel_ProfitExpenses>(s).fill(); }},
    {"contacts",    &GameUI::panel_Contacts,       [](GameObject& s) { openPanel<Panel_Contacts>(s).fill(); }},
    {"tasks",       &GameUI::panel_SetsOfGoals,    [](GameObject& s) { openPanel<Panel_Tasks>(s).fill(1); }},
    {"daily_gifts", &GameUI::panel_DailyGift,      [](GameObject& s) { openPanel<Panel_DailyGift>(s).fill(); }},
};
// clang-format on

// One frame of a slide. True when the rectangle has arrived, to the nearest unit.
bool slideTowards(ScreenRect& rect, Vec3 target) {
    const Vec3 position = glm::mix(rect.anchoredPosition(), target, kSlideShare);
    rect.setAnchoredPosition(position);
    // Steps that cover a share of the gap never quite land on the target, so both are rounded: for
    // a target of 0, 0.5 counts as arrived and 0.6 does not.
    return glm::roundEven(position) == glm::roundEven(target);
}

// False when there is no current step, or when that step darkens nothing.
bool tutorialLocksApplications() {
    const auto step = hub().tutorialManager->getTask(playerData().task_tutorial_number);
    return step && !step->dict_darkEffectsForUI.empty() && contains(step->cond_nameElementUI, "List");
}

} // namespace

void GameUI::onLateUpdate() {
    if (mode_open_mobile_menu != kAtRest)
        slideMenu();
    // closeMobilePanelExtra sets the mode without looking for an application, so the pointer is
    // checked before it is used.
    if (mode_open_mobile_panel != kAtRest && tr_mobilePanel)
        slideApplication();
}

// When closing, the menu stays active until slideMenu has moved it out and dropMenu switches it
// off.
void GameUI::open_panel_mobile(bool close) {
    sounds().playSwipe();
    if (!close)
        Panel_MobileMenu->setActive(true);
    mode_open_mobile_menu = close ? kSlidingOut : kSlidingIn;
    updateVisibleUI_mobileMenu();
}

// The backdrop fades along with the move, but only the position decides when the slide is over.
void GameUI::slideMenu() {
    const bool in = mode_open_mobile_menu == kSlidingIn;
    float& alpha = background_mobileMenu->color.a;
    alpha = std::clamp(alpha + (in ? kBackdropFade : -kBackdropFade), 0.0f, kBackdropAlpha);
    const Vec3 target = in ? finish_position_mobile_menu_vector3_l : first_position_mobile_menu_vector3_l;
    if (!slideTowards(*tr_mobileMenu, target))
        return;

    mode_open_mobile_menu = kAtRest;
    if (!in)
        dropMenu();
    // A screen that sent the menu away keeps the view that it has set.
    const bool screenOpen = tr_mobilePanel || panel_PlayerMenu->activeSelf() || panel_Moving->activeSelf() ||
                            panel_CharactersDialog->activeSelf();
    if (!screenOpen)
        hub().type_place = TypePlace::main;
    updateVisibleUI_mobileMenu();
}

// Puts the menu away at once, back at its start position with a clear backdrop, so the next slide
// in begins from there. type_place is left to the caller.
void GameUI::dropMenu() {
    mode_open_mobile_menu = kAtRest;
    tr_mobileMenu->setAnchoredPosition(first_position_mobile_menu_vector3_l);
    background_mobileMenu->color.a = 0;
    Panel_MobileMenu->setActive(false);
}

void GameUI::open_panel(const std::string& type) {
    sounds().playSwipe();
    const auto application = std::ranges::find(kApplications, type, &Application::key);
    if (application == std::end(kApplications))
        return;
    if (tutorialLocksApplications()) {
        showMessage(GlobalFunctions::locText("Open the selected application!"));
        return;
    }
    // Must come before the new mode and pointer are set, since it resets both; an application
    // already open is hidden here.
    putApplicationAway();
    mode_open_mobile_panel = kSlidingIn;
    hub().type_place = TypePlace::panel_menu;

    GameObject& screen = *(this->*application->screen);
    application->open(screen);
    tr_mobilePanel = screen.get<ScreenRect>();
    tr_mobilePanel->setAnchoredPosition(first_position_mobile_panel_vector3_l);

    hub().update_visible_camera();
    dropMenu();
    updateVisibleUI_mobileMenu();
    updateVisibleUI();
}

void GameUI::closeMobilePanelExtra() {
    sounds().playSwipe();
    mode_open_mobile_panel = kSlidingOut;
}

// The application vanishes without a slide and only the menu slides; when it arrives, slideMenu
// replaces none with main unless another screen is open.
void GameUI::closePanelMobile() {
    putApplicationAway();
    hub().type_place = TypePlace::none;
    open_panel_mobile(true);
}

void GameUI::slideApplication() {
    const bool in = mode_open_mobile_panel == kSlidingIn;
    const Vec3 target = in ? finish_position_mobile_panel_vector3_l : finish_position_mobile_panel_vector3_l_closing;
    if (!slideTowards(*tr_mobilePanel, target))
        return;
    mode_open_mobile_panel = kAtRest;
    if (in)
        return;

    putApplicationAway();
    // With a partner already chosen, the conversation opens now that the application is gone, and
    // for a mobile event the phones come after it.
    if (Human* person = hub().choosedHuman) {
        action_openPanelCharactersDialog(*person);
        if (person->typeEventDialog == typeEventDialog::mobile)
            startPhoneCall(*person);
        return;
    }
    // Another screen may have opened while this one was still sliding.
    if (hub().type_place == TypePlace::panel_menu)
        hub().type_place = TypePlace::main;
    updateActions();
    updateVisibleUI();
    updateVisibleUI_mobileMenu();
}

// Can be called with nothing open: then only the mode is reset. type_place is not touched.
void GameUI::putApplicationAway() {
    mode_open_mobile_panel = kAtRest;
    if (!tr_mobilePanel)
        return;
    tr_mobilePanel->object().setActive(false);
    // The courses also open without a slide, at the university.
    tr_mobilePanel->setAnchoredPosition(finish_position_mobile_panel_vector3_l);
    tr_mobilePanel = nullptr;
}

// The partner's phone is created before the loop, whose list copies the pointers as they are at
// that moment. closeConversation hides both phones again.
void GameUI::startPhoneCall(Human& person) {
    person.setAnimation("Animation_Talk_Phone_1", kWholeCallSeconds, kCallAnimationSpeed);
    person.createMobileObject();
    for (const Object& phone : {avatar().mobile_object, person.mobile_object})
        if (phone)
            phone->setActive(true);
}

} // namespace game
