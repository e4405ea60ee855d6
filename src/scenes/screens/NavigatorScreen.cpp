/*
 * Builds the map window: a column with the place list and a foot for the chosen place, and beside
 * it the map with a close button in its corner. The navigator's choosedPlaceObject links the two
 * sides: the hint in the foot shows while it is empty, and the map reads it through a callback.
 * The hub's navigation camera must be set beforehand, as it is dereferenced here.
 */
#include "core/SceneControl.h"
#include "panels/Panel_Navigation.h"
#include "scenes/district/StreetPlan.h"
#include "scenes/hud/HudParts.h"
#include "scenes/hud/Map.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/screens/PlaceList.h"
#include "scenes/screens/Screens.h"
#include "world/BuildObject.h"

namespace game {
namespace {

// Metres of countryside around the town.
constexpr float kMapBorder = 8;

// It keeps its height, so that the list does not shrink away from under the row just chosen.
void addChoice(Widget column, Panel_Navigation& navigator) {
    Widget foot = column.addRow("Choice").height(Theme::kTouchSize);
    Widget hours = foot.addRow("layerInfo", Theme::kSmallGap).align(Align::center).hidden();
    navigator.layerInfo = hours;
    hours.addIcon("clock", Theme::kMuted);
    navigator.timeWork = hours.addText("timeWork", Theme::kName).lines(1);
    Widget track =
        foot.addButton("button_tracking", "Track", Role::confirm, call(navigator, &Panel_Navigation::show_minimap));
    navigator.button_tracking = track.icon("navigation").grow().hidden();
    // The hint fills the whole foot, the same space as the hours and the Track button, so it has
    // to vanish as soon as a place is chosen.
    showWhile(foot.addLabel("Choose a place to see it on the map.", Theme::kCaption).fill().centered(),
              [navigator = Ref(navigator)] { return !navigator->choosedPlaceObject; });
}

} // namespace

void buildNavigatorScreen(GameObject& screen, SceneControl& hub) {
    auto& navigator = screen.add<Panel_Navigation>();
    Widget window = Widget(screen).blockTouches().addPanel("Navigator").fill(HudParts::kScreenMargin).row();

    Widget side = window.addColumn("Side").width(kPlaceListWidth);
    addPlaceList(side, navigator).addText("Distance", Theme::kName).lines(1).color(Theme::kYellow);
    addChoice(side, navigator);

    // The border counts once for each side: 2 * 8 adds 16 metres to the town's extent.
    const Vec2 town = StreetPlan::kBackOfTown - StreetPlan::kTown.min + 2 * kMapBorder;
    const auto chosen = [navigator = Ref(navigator)] { return navigator->choosedPlaceObject; };
    Widget map = addMap(window, *hub.camera_minimap_navigation, town, chosen).grow();
    map.addCloseButton(HudParts::withClick(call(navigator, &Panel_Navigation::close_action, true)),
                       "button_closeNavigator")
        .at(Anchor::topRight, Theme::kSmallGap);
}

} // namespace game
