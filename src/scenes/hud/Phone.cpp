/*
 * Builds the phone's menu and the application windows it opens, both from the one table
 * `kApplications`. `addApplications` makes a hidden window for each row, stores it in the row's
 * `GameUI` field and has the row's function fill it. `addPhoneMenu` makes the handset with a tile
 * for each row, and a click on a tile passes the row's key to `GameUI::open_panel`. Both offset
 * their frames by the negated finish position from `GameUI`, so that a panel standing at that
 * position appears where the layout wants it.
 */
#include "panels/Panel_Courses.h"
#include "scenes/hud/HudParts.h"
#include "scenes/screens/Screens.h"

namespace game::HudParts {
namespace {

// One row describes both the tile and the window, so a new application needs a row here, a
// `GameUI` field and a build function.
struct Application {
    // Goes to `open_panel` exactly as spelt, "shedule" included, and also into the tile's name as
    // "List_shedule".
    const char* key;
    const char* label;
    const char* icon;
    Role hue;
    const char* objectName;
    // Says which field of `GameUI` receives the window, so that the loop can fill them all alike.
    GameUI::Object GameUI::*screen;
    void (*build)(GameObject&, SceneControl&);
};

// Translated later.
// clang-format off
constexpr Application kApplications[] = {
    {"job",         "Job",      "briefcase",         Role::neutral, "Panel_FindingJob",     &GameUI::panel_SearchJob,      buildJobScreen},
    {"bank",        "Bank",     "bank",              Role::confirm, "panel_Bank",           &GameUI::panel_Bank,           buildBankScreen},
    {"shedule",     "Schedule", "calendar",          Role::accent,  "panel_Shedule",        &GameUI::panel_Shedule,        buildTimetableScreen},
    {"contacts",    "Contacts", "account-multiple",  Role::purple,  "panel_Contacts",       &GameUI::panel_Contacts,       buildContactsScreen},
    {"courses",     "Courses",  "school",            Role::danger,  "Panel_Courses_Bottom", &GameUI::panel_Courses,        buildCoursesScreen},
    {"books",       "Books",    "book-open-variant", Role::brown,   "panel_BookStore",      &GameUI::panel_BookStore,      buildBookScreen},
    {"recipes",     "Recipes",  "pot-mix",           Role::confirm, "panel_Recipes",        &GameUI::panel_Recipes,        buildRecipesScreen},
    {"accounting",  "Accounts", "calculator",        Role::sky,     "panel_ProfitExpenses", &GameUI::panel_ProfitExpenses, buildAccountingScreen},
    {"tasks",       "Goals",    "target",            Role::danger,  "panel_SetsOfGoals",    &GameUI::panel_SetsOfGoals,    buildGoalsScreen},
    {"rating",      "Rating",   "trophy",            Role::yellow,  "panel_Rating",         &GameUI::panel_Rating,         buildRatingScreen},
    {"daily_gifts", "Gifts",    "gift",              Role::pink,    "panel_DailyGift",      &GameUI::panel_DailyGift,      buildDailyGiftScreen},
};
// clang-format on

// An application slides a fixed number of its parent's units. With these twice as long, it leaves the widest screen.
constexpr float kSlideScale = 2;

constexpr float kPhoneWidth = 380;
constexpr float kTileSize = 76;
// Taken out of the gap between tile and label and added again below the label, which leaves the
// total height as it was.
constexpr float kLabelClearance = 4;
constexpr float kBeyondAnyScreen = 8000;

void addTile(Widget grid, const Application& application, GameUI& hud) {
    // The tutorial's ring goes round the tile: the label keeps clear of it at no cost in height.
    Widget tile = grid.addColumn(format("List_{}", application.key), Theme::kSmallGap - kLabelClearance)
                      .align(Align::center)
                      .padding({0, 0, 0, kLabelClearance});
    tile.onClick(call(hud, &GameUI::open_panel, std::string(application.key)));
    tile.addImage("Tile", Theme::button(application.hue))
        .size(kTileSize, kTileSize)
        .addIcon(application.icon, Theme::kWhite, 40);
    tile.addLabel(application.label, Theme::kSmall).centered().lines(1);
}

} // namespace

// The frame is enlarged twofold and each window is shrunk by half, so windows keep their natural
// size while their positions count double. A finish position of 10 moves a window by 20, and the
// frame's offset of -20 brings it back.
void addApplications(Widget parent, GameUI& hud, SceneControl& hub) {
    const Vec3 rest = kSlideScale * GameUI::finish_position_mobile_panel_vector3_l;
    Widget frame = parent.addGroup("Applications").fill(kWindowMargin).offset(-rest.x, -rest.y);
    frame.object().setLocalScale(Vec3(kSlideScale));
    for (const Application& application : kApplications) {
        Widget window = frame.addPanel(application.objectName).fill().hidden();
        window.rect().setAnchoredPosition(GameUI::finish_position_mobile_panel_vector3_l);
        window.object().setLocalScale(Vec3(1 / kSlideScale));
        hud.*application.screen = window;
        application.build(window.object(), hub);
    }
    // Has to follow the loop, which sets `panel_Courses` and builds its screen.
    hud.panel_Courses_data = hud.panel_Courses->get<Panel_Courses>();
}

void addPhoneMenu(Widget parent, GameUI& hud) {
    Widget frame = parent.addGroup("Phone").at(Anchor::bottomRight, Theme::kMargin);
    // Nothing is scaled here, so the finish position is negated as it is, unlike in
    // `addApplications`.
    const Vec3 rest = GameUI::finish_position_mobile_menu_vector3_l;
    Widget menu = frame.offset(-rest.x, -rest.y).column().addColumn("Panel_MobileMenu");
    hud.Panel_MobileMenu = menu.hidden();
    hud.tr_mobileMenu = menu.rect();
    // The background is a child of the sliding menu and moves with it, so it must be far larger
    // than the screen to cover it throughout.
    hud.background_mobileMenu = menu.addImage("ImageBackground", Sprite::panel(Theme::kWell))
                                    .at(Anchor::center)
                                    .size(kBeyondAnyScreen, kBeyondAnyScreen)
                                    .onClick(call(hud, &GameUI::open_panel_mobile, true));

    const Sprite body =
        Sprite::panel(Theme::kCard, Theme::kPhoneRadius).withGradient(Theme::kPanel).withBorder(8, Theme::kWell);
    Widget phone = menu.addPanel("Handset").sprite(body.withShadow(6, Theme::kRaised)).width(kPhoneWidth);
    phone.column(Theme::kPadding).padding({24, 22}).align(Align::start);
    phone.addImage("Speaker", Sprite::circle(Theme::kWell)).size(96, 16);
    // The 48 are the handset's side paddings, 24 each. That leaves 332, of which three tiles take
    // 228 and the gaps can have 104.
    Widget grid = phone.addGrid("Tiles", 3).width(kPhoneWidth - 48);
    for (const Application& application : kApplications)
        addTile(grid, application, hud);
    phone.addCloseButton(call(hud, &GameUI::closePanelMobile), "button_closePhone")
        .sprite(Sprite::circle(Theme::fillOf(Role::danger)));
}

} // namespace game::HudParts
