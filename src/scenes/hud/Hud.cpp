/*
 * Puts the HUD together under one `GameUI` object and answers the questions about its state that
 * its parts use to show or hide themselves. `buildHud` creates the root and the canvas, then adds
 * the conversation, the frame over the world, the screens and the popups, and stores each in a
 * field of the `GameUI`. The questions read those fields, so they may be asked only once the
 * panels exist.
 */
#include "scenes/hud/Hud.h"

#include "core/DataUI.h"
#include "core/LoadManager.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/DefaultsData.h"
#include "panels/Panel_BuildActions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/menu/LoadingScreen.h"
#include "scenes/menu/PauseScreen.h"
#include "scenes/screens/Screens.h"

namespace game {

// The returned handler owns the one it wraps. The sound comes first, so it does not depend on what
// the action does to the button or its panel.
Handler HudParts::withClick(Handler handler) {
    return [handler = std::move(handler)] {
        sounds().playClick();
        handler();
    };
}

// The click belongs to the group, which has the full touch size; the icon within is only drawn.
// The calls after `addIcon` place the icon and not the group.
void HudParts::addCornerButton(Widget panel, std::string name, std::string_view icon, Handler onClick) {
    panel.addGroup(std::move(name))
        .at(Anchor::topRight)
        .size(Theme::kTouchSize, Theme::kTouchSize)
        .onClick(std::move(onClick))
        .addIcon(icon, Theme::kMuted)
        .at(Anchor::topRight, {Theme::kGap, Theme::kSmallGap + 2});
}

// The phone's panel counts as open as soon as its field is set, while the other two exist all the
// time and are judged by their switch.
bool HudParts::windowIsOpen() {
    const GameUI& hud = gameUI();
    return hud.tr_mobilePanel || hud.panel_Store->activeSelf() || hud.panel_Courses->activeSelf();
}

bool HudParts::onlyLeftSideIsFree() {
    const GameUI& hud = gameUI();
    // The management area is asked with `activeInHierarchy`, because its own switch can still be
    // on while the door card around it is hidden.
    return windowIsOpen() || hud.panel_HomeGoods->activeSelf() || hud.panel_Humans->activeSelf() ||
           hud.Panel_MobileMenu->activeSelf() ||
           hud.panel_BuildActions->get<Panel_BuildActions>()->panel_info_manage_company->activeInHierarchy();
}

bool HudParts::introIsOver() {
    return !DefaultsData::introMode;
}

bool HudParts::inConversation() {
    return hub().type_place == TypePlace::dialog;
}

namespace {

using namespace HudParts;
using Builder = void (*)(GameObject&, SceneControl&);

// Hides the screen before filling it, so every screen built this way starts closed. The same
// widget comes back, ready to be stored in its field.
Widget build(Widget screen, Builder builder, SceneControl& hub) {
    builder(screen.hidden().object(), hub);
    return screen;
}

// What stays over the world: the top row, the view with what stands along its edges, and the bar of a place. Returns
// the view, which is as high as the other two leave it.
Widget addFrame(Widget game, GameUI& hud, SceneControl& hub) {
    // A column of three: the top row, the view, which grows into the room left, and the bar of the
    // place. They must be added in this order.
    Widget frame = game.addColumn("Frame").fill(Theme::kMargin);
    addTopRow(frame, hud);
    Widget view = frame.addGroup("View").grow();
    addStreetControls(view, hud, hub);
    Widget sides = hideWhile(view.addLayer("Sides"), inConversation);
    addLeftColumn(sides, hud, hub);

    // Only the bottom is inset, by one button and one margin, so that the right side ends above
    // the buttons in the lower corner.
    const Insets aboveLowerButtons{0, 0, 0, Theme::kTouchSize + Theme::kMargin};
    Widget right = sides.addRow("RightSide").at(Anchor::topRight, aboveLowerButtons).fillHeight();
    showWhile(right, [] { return !inConversation(); });
    // These panels are made later, in `addScreens`, so the condition must not be evaluated while
    // the HUD is still being built.
    const auto streetInSight = [] {
        return !gameUI().panel_Moving->activeSelf() && !gameUI().panel_PlayerMenu->activeSelf();
    };
    addMinimap(showWhile(right.addColumn(), streetInSight), hud, hub);
    addDoorCard(right, hud, hub);
    // A visitor tries things on in the door card; these two are for whoever came in to work.
    Widget shops = showWhile(right.addColumn(), [] {
        // With both shops closed the column around them goes too, and takes no room in the row.
        return gameUI().panel_Butik->activeSelf() || gameUI().panel_Barbershop->activeSelf();
    });
    // The builders also serve the fitting rooms of the door card, so a boutique and a salon each
    // exist twice, with separate objects.
    hud.panel_Butik = build(shops.addPanel("panel_Butik").width(kDoorCardWidth), buildBoutiqueScreen, hub);
    hud.panel_Barbershop = build(shops.addPanel("panel_Barbershop").width(kDoorCardWidth), buildSalonScreen, hub);

    addPlaceBar(frame, hud, hub);
    return view;
}

// Later children are drawn over earlier ones, so the order here decides which screen covers which
// if two are open.
void addScreens(Widget game, GameUI& hud, SceneControl& hub) {
    hud.panel_CarRealership = build(game.addLayer("panel_CarRealership"), buildDealershipScreen, hub);
    hud.panel_HomeGoods = build(game.addLayer("panel_HomeGoods"), buildHomeGoodsScreen, hub);
    hud.panel_Store = build(game.addPanel("panel_Store").fill(kWindowMargin), buildStoreScreen, hub);
    addApplications(game, hud, hub);
    hud.panel_Humans = build(game.addLayer("panel_Humans"), buildPeopleScreen, hub);
    hud.panel_Moving = build(game.addLayer("panel_Moving"), buildTravelScreen, hub);
    hud.panel_Navigation = build(game.addLayer("panel_Navigation"), buildNavigatorScreen, hub);
    hud.panel_PlayerMenu = build(game.addLayer("panel_PlayerMenu"), buildPlayerScreen, hub);
    addPhoneMenu(game, hud);
    hud.panel_Offers_Ads = build(game.addLayer("panel_Offers_Ads"), buildAdOfferScreen, hub);
}

// The screen hangs on the root and not on the canvas, so it can be seen while the canvas is
// hidden. The loader gets the picture, bar and percentage to update, the HUD just the panel.
void addLoading(GameObject& root, GameUI& hud, LoadManager& loader) {
    const LoadingScreen loading = addLoadingScreen(root);
    hud.panel_Loading = loading.panel;
    loader.img_d_1 = loading.picture;
    loader.sliderProgress = loading.progress;
    loader.textProgress = loading.percent;
}

} // namespace

GameUI& buildHud(GameObject& parent, SceneControl& hub) {
    GameObject& root = parent.addChild("GameUI");
    auto& hud = root.add<GameUI>();
    // Set before any part is built, because the builders receive the hub and can reach the HUD
    // through it.
    hub.gameUI = hud;
    hud.dataUI = root.add<DataUI>();
    fillPictures(*hud.dataUI);

    // Hidden at first, and with it all that is built below, until the canvas is switched on.
    Widget canvas = Widget::createCanvas("panel_Canvas", 0, &root).hidden();
    hud.panel_Canvas = canvas;
    hud.canvasScaler = canvas;

    // The tutorial hangs its hints on "PanelGame" and its arrow on "Panel".
    Widget game = canvas.addLayer("PanelGame");
    hud.panel_CharactersDialog = build(game.addLayer("panel_CharactersDialog"), buildConversationScreen, hub);
    Widget view = addFrame(game, hud, hub);
    addScreens(game, hud, hub);
    // The overlay is created after "PanelGame" and so lies over every screen in it. The view comes
    // from `addFrame`, which must therefore run earlier.
    addMessageBox(view, canvas.addLayer("Panel"), hud);
    addPopups(canvas, hud);
    hud.panel_PauseMenu = addPauseMenu(canvas);
    // The hub's loader is dereferenced here, so it must be set before the HUD is built.
    addLoading(root, hud, *hub.loadManager);
    return hud;
}

} // namespace game
