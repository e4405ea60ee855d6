#include "core/LocationManager.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"
#include "world/BuildObject.h"

namespace game {
namespace {

constexpr int kAutosaveSeconds = 120;
constexpr float kRoadLayerGap = 0.00001f;
constexpr float kSecondsToTutorial = 1;
constexpr float kSecondsToResumedTutorial = 2;

// The train comes in at speed and brakes evenly all the way.
constexpr float kRideSeconds = 15;
constexpr float train_speed = 15;
constexpr float kTrainBraking = 0.5f;

constexpr float distanceAfter(float seconds) {
    return (train_speed - kTrainBraking * seconds / 2) * seconds;
}

// Lifts each child a hair above the one before, so that overlapping surfaces do not flicker.
void separateLayers(const GameObject* folder) {
    if (!folder)
        return;
    int layer = 0;
    for (GameObject* child : folder->childView())
        child->setLocalPosition(child->localPosition() + kUp * (kRoadLayerGap * float(++layer)));
}

} // namespace

float LocationManager::introRideLength() {
    return distanceAfter(kRideSeconds);
}

void LocationManager::onCreate() {
    camera_train->setActive(false);
    hub().locationManager = this;
    if (GameObject* hospital = GameObject::find("Hospital"))
        sceneData().hospital = hospital->get<BuildObject>();
    object_roadForHumans = GameObject::find("RoadForHumans");
    object_humans = GameObject::find("Humans");
    if (GameObject* strayLight = GameObject::find("Directional Light"))
        strayLight->destroy();
    for (GameObject* lamp : GameObject::findAllWithTag(kLampTag))
        list_lights.emplace_back(lamp->get<Light>());
}

void LocationManager::fill() {
    createPlayer();
    callLater(1, &LocationManager::timer);
    correctRoadPosition();
    hub().light_sun->setActive(true);
    hub().modeGameScene = ModeGameScene::game;
    gameUI().panel_Loading->setActive(false);
    gameUI().panel_Canvas->setActive(true);

    const bool newGame = DefaultsData::firstLaunchValue == 1;
    if (newGame)
        startIntroScene();
    else
        object_train->setPosition(point_FinishTrain->position());
    startRoutine(hub().startTutorial(newGame ? kSecondsToTutorial : kSecondsToResumedTutorial, newGame));
}

// The avatar stands under the hub, which outlives the district.
void LocationManager::onDestroy() {
    DefaultsData::introMode = false;
    if (avatar_)
        avatar_->destroy();
    if (SceneControl* control = SceneControl::find())
        control->update_visible_camera();
}

void LocationManager::createPlayer() {
    if (avatar_)
        avatar_->destroy();
    const bool male = MyPlayer::maleIsChosen();
    avatar_ = (male ? sceneData().male_object : sceneData().female_object)->copy(hub().pointMyPlayer);
    avatar_->setName("Player");
    hub().myPlayer = avatar_->get<MyPlayer>();
}

void LocationManager::correctRoadPosition() {
    separateLayers(GameObject::find("Roads"));
    separateLayers(object_roadForHumans);
}

void LocationManager::timer() {
    callLater(1, &LocationManager::timer);
    if (!hasAvatar())
        return;
    avatar().savePositionHero();
    if (++time_value % kAutosaveSeconds == 0)
        avatar().saveData();
}

void LocationManager::startIntroScene() {
    DefaultsData::introMode = true;
    camera_train->setActive(true);
    hub().camera_main->setActive(false);
    introStart_ = Time::now();
    timer_intro();
}

void LocationManager::timer_intro() {
    const auto seconds = static_cast<float>(Time::now() - introStart_);
    if (seconds >= kRideSeconds)
        return finishIntroScene();
    object_train->setPosition(point_StartTrain->position());
    object_train->setLocalPosition(object_train->localPosition() - kForward * distanceAfter(seconds));
    callLater(0, &LocationManager::timer_intro);
}

void LocationManager::finishIntroScene() {
    DefaultsData::introMode = false;
    camera_train->setActive(false);
    hub().camera_main->setActive(true);
    object_train->setPosition(point_FinishTrain->position());
    if (!hasAvatar())
        return;

    const GameUI& ui = gameUI();
    for (GameObject* group : {ui.Panel_Head, ui.panel_ExtraButtons, ui.Panel_LowerButtons, ui.button_MobileMenu})
        group->setActive(true);
    avatar().mode_visible = modeVisiblePlayer::none;
    avatar().updateVisiblePlayer();
}

} // namespace game
