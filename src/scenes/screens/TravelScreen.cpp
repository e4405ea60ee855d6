/*
 * Builds the screen for choosing a place and a car and for following the ride. The list of places
 * stands on the left; the title, a message line, the lower bar, the car carousel and the progress
 * strip share a column beside it. The list and everything below the title start hidden, and
 * Panel_Moving holds references to them, so that the steps of a trip can be shown in turn. Buttons
 * call the panel's methods, and the ride stages built here read its state.
 */
#include "core/SceneControl.h"
#include "panels/Panel_Moving.h"
#include "platform/ui/Slider.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/screens/PlaceList.h"
#include "scenes/screens/Screens.h"
#include "scenes/stages/RideStages.h"
#include "services/AdsManager.h"

namespace game {
namespace {

constexpr float kPriceWidth = 58;
constexpr float kCarouselWidth = 820;
constexpr float kProgressWidth = 560;

void addPlaces(Widget parent, Panel_Moving& travel) {
    // The padding is counted twice, once for either side, so that the list inside keeps its full
    // kPlaceListWidth.
    Widget places = parent.addPanel("panel_places").width(kPlaceListWidth + 2 * Theme::kPadding).hidden();
    travel.panel_places = places;
    addDistrictTabs(places, travel.districts, [panel = Ref(travel)](int number) { panel->choose_district(number); });

    Widget row = addPlaceList(places, travel);
    row.addBadge("Layer_time", "clock");
    row.addText("Price", Theme::kName).lines(1).color(Theme::kYellow).width(kPriceWidth).textAlign(Align::end);
}

void addTitle(Widget parent, Panel_Moving& travel) {
    Widget head = parent.addRow("Head").align(Align::end).addPanel("Title").row(Theme::kPadding);
    head.padding({Theme::kPanelRadius, Theme::kSmallGap, Theme::kSmallGap, Theme::kSmallGap}).align(Align::start);
    travel.text_namePlace = head.addText("text_namePlace", Theme::kTitle);
    // The district's name belongs to the same districts object that addDistrictTabs gets in
    // addPlaces, although it is shown in another part of the screen.
    travel.districts.text_NameDistrict = head.addText("text_NameDistrict", Theme::kValue).color(Theme::kMuted);
    travel.button_Close = head.addCloseButton(call(travel, &Panel_Moving::action_close), "button_Close");
}

// A value under its caption.
Widget addFact(Widget parent, std::string name, std::string label, std::string_view icon, Color color) {
    Widget fact = parent.addRow("Fact", Theme::kSmallGap).align(Align::start).grow();
    fact.addIcon(icon, color);
    Widget texts = fact.addColumn("Texts", 0).grow();
    texts.addLabel(std::move(label), Theme::kCaption).lines(1);
    return texts.addText(std::move(name), Theme::kValue);
}

void addInfoLine(Widget parent, Panel_Moving& travel) {
    Widget line = parent.addRow("layer_textInfo").align(Align::center).hidden();
    travel.layer_textInfo = line;
    Widget note = line.addPanel("Note").row().padding({Theme::kPadding, Theme::kGap}).align(Align::center);
    note.addIcon("alert-circle", Theme::kRed);
    travel.text_info = note.addText("text_info", Theme::kName);
}

void addLowerBar(Widget parent, Panel_Moving& travel) {
    Widget bar = parent.addPanel("panel_lower").row().hidden();
    travel.panel_lower = bar;
    // The way back to the cars depends on the hub's type_place, not on the panel, so it has a
    // condition of its own. The bar's other parts show whenever the bar does.
    showWhile(bar.addIconButton("button_backToCars", "arrow-left", Role::neutral,
                                call(travel, &Panel_Moving::back_choose_car)),
              [] { return hub().type_place == TypePlace::my_cars; });
    travel.text_priceVisit = addFact(bar, "text_priceVisit", "Visit", "ticket", Theme::kGreen);
    travel.text_openingHours = addFact(bar, "text_openingHours", "Opening hours", "clock", Theme::kBlue);
    travel.button_GO = bar.addButton("button_GO", "Go", Role::confirm, call(travel, &Panel_Moving::action_GO)).grow();
}

void addCarousel(Widget parent, Panel_Moving& travel, SceneControl& hub) {
    Widget holder = parent.addRow("panel_chooseCar").align(Align::center).hidden();
    travel.panel_chooseCar = holder;
    Widget panel = holder.addPanel("Carousel").width(kCarouselWidth);

    Widget choice = panel.addRow("Choice");
    travel.buttonLeft =
        choice.addIconButton("buttonLeft", "chevron-left", Role::neutral, call(travel, &Panel_Moving::backCarAction));
    travel.text_NameCar = choice.addText("text_NameCar", Theme::kTitle).centered().grow();
    travel.buttonRight =
        choice.addIconButton("buttonRight", "chevron-right", Role::neutral, call(travel, &Panel_Moving::nextCarAction));
    travel.button_ChooseCar =
        choice.addButton("button_ChooseCar", "Take the car", Role::confirm, call(travel, &Panel_Moving::choose_car));

    Widget facts = panel.addRow("Facts");
    travel.text_Tank = addFact(facts, "text_Tank", "Tank", "gas-station", Theme::kOrange);
    travel.text_Popularity = addFact(facts, "text_Popularity", "Popularity", "star", Theme::kGold);
    travel.text_Attractiveness = addFact(facts, "text_Attractiveness", "Attractiveness", "heart", Theme::kPink);
    Widget offer = facts.addRow("RefuelOffer");
    // The field refers to the row around the button, not to the button itself, although both the
    // field and the button are called button_RefuelAllCars. Switching the field's object therefore
    // affects the whole offer.
    travel.button_RefuelAllCars = offer;
    // hub.adsManager is dereferenced while the screen is being built, so it has to be set before
    // buildTravelScreen runs.
    Widget refuel =
        offer.addButton("button_RefuelAllCars", "Refuel", Role::purple,
                        HudParts::withClick(call(*hub.adsManager, &AdsManager::ShowRewardedAd_RefuelAllCars)));
    // The condition covers the icon alone; the button stays in place without it.
    showWhile(refuel.icon("play-circle"), [] { return AdsManager::offers(TypeAds::refuelAllCars); });
}

void addProgress(Widget parent, Panel_Moving& travel) {
    Widget holder = parent.addRow("layer_slider").align(Align::center).hidden();
    travel.layer_slider = holder;
    Widget strip = holder.addPanel("Progress").row().width(kProgressWidth).align(Align::center);
    strip.addIcon("navigation", Theme::kBlue);
    travel.slider_time = strip.addBar("slider_time", Theme::kBlue).grow();
    strip.addIcon("map-marker", Theme::kRed);
}

} // namespace

void buildTravelScreen(GameObject& screen, SceneControl& hub) {
    auto& travel = screen.add<Panel_Moving>();
    // The stages need the panel but not its widgets yet. Their directors do read panel_places,
    // though not before a stage is active, and both stages are created inactive. By then addPlaces
    // must have filled that field.
    addRideStages(hub, travel);

    Widget frame = Widget(screen).addRow("Travel").fill(HudParts::kScreenMargin);
    addPlaces(frame, travel);
    Widget view = frame.addColumn("View").grow();
    addTitle(view, travel);
    // The spacer takes the free height, which keeps the title at the top and pushes the parts
    // added after it to the bottom.
    view.addSpacer();
    addInfoLine(view, travel);
    addLowerBar(view, travel);
    addCarousel(view, travel, hub);
    addProgress(view, travel);
}

} // namespace game
