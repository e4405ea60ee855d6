/*
 * Builds the bar of a place: a head with the name, tabs, progress and ways out, then a countdown,
 * the list of actions and the company's screen. Visibility has two sources. Conditions given to
 * `showWhile` and `hideWhile` follow the state of the game, while panels that start hidden are
 * stored in `GameUI` to be switched through it. `barHasContent` reads those switches to decide
 * whether the bar shows at all.
 */
#include "core/MyPlayer.h"
#include "data/ActionMyPlayer.h"
#include "data/Build.h"
#include "data/PlayerData.h"
#include "panels/Panel_Actions.h"
#include "platform/ui/Slider.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/screens/Screens.h"

#include <algorithm>

namespace game::HudParts {
namespace {

constexpr float kCardWidth = 180;
constexpr float kListHeight = 212;
constexpr float kAnswersHeight = 160;
constexpr float kCountdownHeight = 12;
constexpr float kCompanyHeight = 300;
constexpr float kTabWidth = 136;

// Lowers the list while it holds nothing but answers, which have no models.
class ListHeight final : public Component {
public:
    // The height is set anew at each update, since both the conversation and the actions can
    // change. An empty list counts as low too, as `none_of` is true for it. A single action that
    // is neither an answer nor a way back restores the full height.
    void onRealTimeUpdate() override {
        const auto isOrder = [](const auto& row) {
            return row.second->type != typeActions::answer && row.second->type != typeActions::back;
        };
        const bool low = inConversation() && std::ranges::none_of(gameUI().actions, isOrder);
        Widget(object()).height(low ? kAnswersHeight : kListHeight);
    }
};

bool barHasContent() {
    const GameUI& hud = gameUI();
    // The head is hidden in a conversation, so only the list of actions counts. Open windows are
    // deliberately not asked about in this case.
    if (inConversation())
        return hud.panel_Actions->activeSelf();
    // The people of the place stand in a window over most of the bar, which would peek out cut off.
    return (hud.panel_ItemActions->activeSelf() || hud.panel_Actions->activeSelf()) && !windowIsOpen() &&
           !hud.panel_Moving->activeSelf() && !hud.panel_Humans->activeSelf();
}

// Without a current building the answer is false, and `workToday` is not asked.
bool worksHereToday() {
    return playerData().currentBuild && avatar().workToday();
}

// The building is tested first because it is null when the player is in no place.
bool ownsThisBusiness() {
    return playerData().currentBuild && playerData().currentBuild->checkMyBusiness(playerData());
}

void addTabs(Widget parent, GameUI& hud) {
    Widget tabs = parent.addRow("panel_GroupPlaceButtons", Theme::kSmallGap);
    // With only the Actions tab to offer, the group stays away. The last condition keeps it while
    // another tab is open, even if the work or the ownership has ended, so that there is a way
    // back.
    hud.panel_GroupPlaceButtons = showWhile(
        tabs, [] { return worksHereToday() || ownsThisBusiness() || gameUI().typePlacePanel != GameUI::kTabActions; });
    // Makes a tab that passes `id` to `actionPlace`, and puts its "Focus" child into `focus` under
    // a name of its own. Each tab needs a separate field, or the later one would replace the
    // earlier.
    const auto add = [&](const std::string& name, std::string label, std::string id, GameUI::Object& focus) {
        Widget tab = tabs.addTab(name, std::move(label), withClick(call(hud, &GameUI::actionPlace, std::move(id))));
        focus = tab.child("Focus").named(name + "_focus");
        return tab.grow(0).width(kTabWidth);
    };
    hud.button_PlaceActions = add("button_PlaceActions", "Actions", "actions", hud.button_PlaceActions_focus);
    hud.button_WorkActions =
        showWhile(add("button_WorkActions", "Work", "work", hud.button_WorkActions_focus), worksHereToday);
    hud.button_CompanyMenu =
        showWhile(add("button_CompanyMenu", "Company", "company", hud.button_CompanyMenu_focus), ownsThisBusiness);
}

void addWaysOut(Widget parent, GameUI& hud) {
    Widget ways = parent.addRow("WaysOut");
    // The handlers outlive this function, but `travel` itself does not: it is called at once, and
    // each handler keeps its own way of travel.
    const auto travel = [&hud](int way) { return call(hud, &GameUI::open_panel_moving, way); };
    ways.addIconButton("button_metro", "subway", Role::neutral, travel(GameUI::kTravelByMetro));
    ways.addIconButton("button_taxi", "taxi", Role::neutral, travel(GameUI::kTravelByTaxi));
    ways.addIconButton("button_cars", "car", Role::neutral, travel(GameUI::kTravelByCar));
    ways.addCloseButton(call(hud, &GameUI::cancelAction, true), "Button_CancelAction");
}

void addHead(Widget bar, GameUI& hud) {
    Widget head = bar.addRow("panel_ItemActions", Theme::kPadding).align(Align::start).hidden();
    hud.panel_ItemActions = head;
    // The place's name leads back to the tab that suits it: the work on a working day, the company for its owner.
    hud.text_nameOfPlace = head.addText("text_nameOfPlace", Theme::kTitle)
                               .maxWidth(300)
                               .minSize(Theme::kTouchSize, Theme::kTouchSize)
                               .onClick(withClick([&hud] {
                                   // The order must match the values of `typePlacePanel`, which
                                   // serves as the index and has to lie between 0 and 2: a value
                                   // of 1 opens "work". `setTypePlace` runs first so that the
                                   // index is up to date.
                                   constexpr const char* kTabs[] = {"actions", "work", "company"};
                                   hud.setTypePlace();
                                   hud.actionPlace(kTabs[hud.typePlacePanel]);
                               }));
    addTabs(head, hud);
    hud.progressSlider = head.addBar("progressSlider", Theme::kBlue).grow();
    addWaysOut(head, hud);
}

} // namespace

void addPlaceBar(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget bar = showWhile(parent.addPanel("PlaceBar").padding({Theme::kPadding, Theme::kGap}), barHasContent);
    // The outer column follows the conversation and the inner `panel_ItemActions` has its own
    // switch, so neither overrides the other.
    addHead(hideWhile(bar.addColumn("Head"), inConversation), hud);
    hud.slider_dialog = bar.addBar("slider_dialog", Theme::kOrange).height(kCountdownHeight).hidden();

    Widget actions = bar.addColumn("panel_Actions").height(kListHeight).hidden();
    hud.panel_Actions = actions;
    actions.attach<Panel_Actions>();
    // Must sit on the same object as the list's panel, because it sets the height of the object it
    // is attached to.
    actions.attach<ListHeight>();
    const ListWidget list = actions.addHorizontalList("contentActions", kCardWidth);
    hud.contentActions = list.content.object();
    declareActionCard(list.item);
    // Given as a function, so that rows made later can be styled without `GameUI` knowing the
    // card's layout.
    hud.styleActionRow = styleActionCard;

    // The field is set first because the next line reaches the panel through it.
    hud.panel_CompanyManagement = bar.addColumn("panel_CompanyManagement").height(kCompanyHeight).hidden();
    buildCompanyScreen(*hud.panel_CompanyManagement, hub);
}

} // namespace game::HudParts
