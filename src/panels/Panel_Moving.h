#pragma once

#include "data/Build.h"
#include "panels/DistrictTabs.h"
#include "panels/PlaceListPanel.h"
#include "platform/render/MeshRenderer.h"

namespace game {

// The travel screen. It takes the player from the current building to another by metro, by taxi or in an own car, as
// the hub's `type_place` says, and on foot when the fare cannot be paid. A short ride plays on a stage, and ends inside
// the destination.
class Panel_Moving final : public PlaceListPanel {
public:
    enum class Ride { none, inVehicle, onFoot };

    // The list (Panel_Moving.cpp).
    void choose_district(int number);
    void fill(int number);
    void action_close();

    // The carousel of own cars (Panel_Moving_cars.cpp).
    void updateInfoCar();
    void nextCarAction();
    void backCarAction();
    void choose_car();
    void back_choose_car();

    // The ride (Panel_Moving_ride.cpp).
    void action_GO();
    Ride ride() const { return ride_; }
    // Where the ride leads; null while there is none.
    BuildObject* destination() const;
    // The train, the taxi or the shown car; null for a carousel without cars.
    GameObject* vehicle() const;

    void onUpdate() override;
    void onDisable() override;

    Ref<GameObject> panel_places, panel_lower, panel_chooseCar;
    Ref<GameObject> button_RefuelAllCars, layer_textInfo, layer_slider;
    Ref<Button> button_GO, button_Close, button_ChooseCar, buttonLeft, buttonRight;
    Ref<Text> text_namePlace, text_priceVisit, text_openingHours, text_info;
    Ref<Text> text_NameCar, text_Tank, text_Popularity, text_Attractiveness;
    Ref<Slider> slider_time;
    DistrictTabs districts;

    // The stages. Each vehicle, like the car under the hub's `pointChoosedCar`, rests at its parent's origin, and rides
    // along its z axis.
    Ref<GameObject> object_metro, object_street;
    Ref<GameObject> object_train, object_taxi;
    // For a car that is parked elsewhere.
    Material material_black;

private:
    static bool byOwnCar();
    bool refusedByTutorial() const;

    void refill() override { fill(numberDistrict); }
    void placeChosen() override;
    void visual_update();
    void showCarousel(bool shown);
    void showStage();
    // The chosen place's fee and hours.
    void updateInfo();
    void updateInteractableButtons();
    std::string obstacle() const;
    void showInfo(std::string text);
    void ui_activeForTask();

    void turnCarousel(int step);
    void updateEnabledButtons(int carCount);
    void checkCarIsHere();
    // Paints the shown car black, or gives it its own colour back.
    void setMaterialForCar(bool black);

    void offerWalk();
    void action_Go_(Ride ride, int progressEnd);
    void timer_GO();
    void arrive();

    int numberDistrict = 1;
    // The building that the list was made for.
    std::shared_ptr<Build> origin_;
    int timeWay = 0;
    // The fare, or the litres of fuel.
    double price_ = 0;

    int indexCar = 0;
    std::shared_ptr<Car> currentCar;
    std::shared_ptr<Car> choosedCar;
    Ref<GameObject> currentCarObject;

    Ride ride_ = Ride::none;
    // The ride's progress and its end, in ticks.
    int time_value = 0;
    int time_value_end = 0;
};

} // namespace game
