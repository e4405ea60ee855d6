#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "panels/Panel_BuildActions.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "world/BuildObject.h"

#include <algorithm>

namespace game {
namespace {

using GlobalFunctions::locText;

constexpr float kDawn = GameTime::hours(7);
constexpr float kDusk = GameTime::hours(19);
// A street lamp's head is 3.8 m up and the next lamp stands some 15 m along. Its light is all but spent 6 m from its
// foot, so that the pools stay apart and the street between them keeps the blue of the night.
constexpr float kStreetLightRange = 14;
constexpr float kDimLightIntensity = 0.5f;

void switchStreetLight(Light& light, bool on) {
    const std::string& name = light.object().name();
    light.range = on ? kStreetLightRange : 0;
    if (on && (name == "Light_2" || name == "Light_3" || name == "Light_4"))
        light.intensity = kDimLightIntensity;
}

void storeGroceries(PlayerData& player) {
    const std::string& home = player.currentBuild->idBuild;
    if (player.inv_products.empty() || !isInsideHome() || !player.homeItems.contains(home))
        return;
    const auto keepsFood = [](const auto& item) { return item->typeAction == typeActions::food_menu; };
    if (std::ranges::none_of(player.homeItems.at(home), keepsFood))
        return showMessage(locText("A refrigerator is required!"), locText("Info"));
    if (!player.realty.contains(home))
        return;

    for (const auto& [id, product] : player.inv_products)
        player.realty.at(home)->save_Product(id, product->count);
    player.inv_products.clear();
    avatar().saveData();
    showMessage(locText("So, what should I cook?"));
}

} // namespace

void SceneControl::movePlayerInThePlace(BuildObject& choosedPlace, float timeWay) {
    // The player screen shows the avatar, which is about to go in, and would stand over the place's bar.
    if (type_place == TypePlace::player_menu)
        gameUI->close_panel(*gameUI->panel_PlayerMenu);
    playerData().timeValue += timeWay;
    playerData().currentBuild = nullptr;
    myPlayer->current_buildObject = choosedPlace;
    myPlayer->setPosition(choosedPlace.effect_open_pos, pointMyPlayer);
    // Now, since a fitting room takes the avatar straight on to its stage.
    myPlayer->savePositionHero();
    // What was being tried on stays in the fitting room.
    myPlayer->addClothes();

    Panel_BuildActions& door = *gameUI->panel_BuildActions->get<Panel_BuildActions>();
    door.build_obj = choosedPlace;
    door.action_visitPlace();
    const bool turnedAway = !playerData().currentBuild;
    if (turnedAway)
        gameUI->leaveBuilding();
}

void SceneControl::update_visible_place() {
    if (!hasAvatar())
        return;
    PlayerData& player = playerData();
    if (player.currentBuild)
        storeGroceries(player);
    pointCarDealership->setActive(isInside(typeBuilds::carDealirship));
    update_visible_camera();
    if (player.currentBuild) {
        updateCarsOnThePoints();
        gameUI->updateVisibleUI();
    }
}

void SceneControl::update_visible_camera() {
    const bool playing = hasAvatar();
    const bool talking = playing && type_place == TypePlace::dialog;
    // Managing a company from its door makes it the current building, but leaves the avatar in the street.
    const bool visiting = playing && !talking && myPlayer->mode_visible != modeVisiblePlayer::none;
    const bool inBoutique = visiting && isInside(typeBuilds::butik);
    const bool inSalon = visiting && isInside(typeBuilds::barbershop);
    light_boutique->setActive(inBoutique);
    light_beauty_salon->setActive(inSalon);
    light_sun->setActive(playing && !inBoutique && !inSalon);
    camera_boutique->setActive(inBoutique);
    camera_beauty_salon->setActive(inSalon);
    camera_dialog->setActive(talking);
    if (!playing)
        return;

    const bool onPlayerScreen = type_place == TypePlace::player_menu;
    myPlayer->camera->setActive(onPlayerScreen);
    camera_main->setActive(!inBoutique && !inSalon && !onPlayerScreen && !DefaultsData::introMode);
    if (playerData().currentBuild)
        checkLightInCity();
}

void SceneControl::updateCarsOnThePoints() {
    const PlayerData& player = playerData();
    if (const BuildObject* building = player.currentBuild ? myPlayer->current_buildObject.get() : nullptr)
        pointParking->setPosition(building->object().findChild("Parking")->position());
    for (GameObject* spot : list_carPoints)
        spot->destroyChildren();

    // The cars parked here take the spots in the order they were bought, whatever stands elsewhere.
    auto spot = list_carPoints.begin();
    for (const auto& [idCar, car] : player.cars) {
        if (spot == list_carPoints.end())
            break;
        if (isInside(car->idBuild) && sceneData->dict_cars.contains(car->id))
            sceneData->dict_cars.at(car->id)->copy(*spot++).setName(idCar);
    }
}

void SceneControl::checkLightInCity(Lights enableLight, bool checkAgain) {
    const float minute = playerData().timeValue;
    const bool byClock = enableLight == Lights::followClock;
    const bool night = byClock ? minute >= kDusk || minute < kDawn : enableLight == Lights::night;
    if (byClock && !checkAgain && night == DefaultsData::night)
        return;

    DefaultsData::night = night;
    light_sun->get<Light>()->castShadows = !night;
    for (Light* light : locationManager->list_lights)
        switchStreetLight(*light, night);
    for (GameObject* window : GameObject::findAllWithTag(LocationManager::kNightTag))
        window->get<MeshRenderer>()->setEnabled(night);
}

} // namespace game
