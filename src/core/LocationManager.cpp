#include "core/LocationManager.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"
#include "world/BuildObject.h"

#include <cmath>

namespace game {
namespace {

constexpr float kAutosaveSeconds = 120;
constexpr float kRoadLayerGap = 0.00001f;
constexpr float kSecondsToTutorial = 1;
constexpr float kSecondsToResumedTutorial = 2;

// The intro ends when the district timer and the intro's steps together have moved the counter on by this much.
constexpr float kIntroLength = 30;
// What each step of the intro adds to the counter.
constexpr float kIntroStepShare = 0.01f;
// The train comes in at this step, which rises by the braking on every step until it is this small.
constexpr float kTrainEntrySpeed = -0.15f;
constexpr float kTrainBraking = 0.00005f;
constexpr float kTrainSlowestSpeed = -0.025f;
// The ride's steps, a hundred a second, and the timer's ticks each move the counter on by one a second.
constexpr int kRideSteps = 1500;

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
    static const float length = [] {
        float sum = 0;
        float speed = kTrainEntrySpeed;
        for (int step = 0; step < kRideSteps; ++step) {
            sum -= speed;
            if (speed <= kTrainSlowestSpeed)
                speed += kTrainBraking;
        }
        return sum;
    }();
    return length;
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
    correctRoadPosition();
    hub().light_sun->setActive(true);
    hub().modeGameScene = ModeGameScene::game;
    gameUI().panel_Loading->setActive(false);
    gameUI().panel_Canvas->setActive(true);

    if (DefaultsData::firstLaunchValue == 1)
        return startIntroScene();
    object_train->setPosition(point_FinishTrain->position());
    startRoutine(hub().startTutorial(kSecondsToResumedTutorial, false));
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
    GameObject& point = *hub().pointMyPlayer;
    if (GameObject* earlier = point.findChild("Player"))
        earlier->destroy();
    if (avatar_)
        avatar_->destroy();
    const bool male = MyPlayer::maleIsChosen();
    avatar_ = (male ? sceneData().male_object : sceneData().female_object)->copy(&point);
    avatar_->setName("Player");
    hub().myPlayer = avatar_->get<MyPlayer>();
    cancelCalls(&LocationManager::timer);
    timer();
}

void LocationManager::correctRoadPosition() {
    separateLayers(GameObject::find("Roads"));
    separateLayers(object_roadForHumans);
}

void LocationManager::timer() {
    if (hasAvatar()) {
        if (time_value > 0 && std::fmod(time_value, kAutosaveSeconds) == 0)
            avatar().saveData();
        avatar().savePositionHero();
    }
    time_value += 1;
    callLater(1, &LocationManager::timer);
}

void LocationManager::startIntroScene() {
    DefaultsData::introMode = true;
    camera_train->setActive(true);
    hub().camera_main->setActive(false);
    startRoutine(hub().startTutorial(kSecondsToTutorial, true));
    object_train->setPosition(point_StartTrain->position());
    time_value_end = time_value + kIntroLength;
    train_speed = kTrainEntrySpeed;
    introSteps_ = 0;
    timer_intro();
}

void LocationManager::timer_intro() {
    if (time_value >= time_value_end) {
        time_value_end = 0;
        return finishIntroScene();
    }
    time_value += kIntroStepShare;
    ++introSteps_;
    object_train->setLocalPosition(object_train->localPosition() + kForward * train_speed);
    if (train_speed <= kTrainSlowestSpeed)
        train_speed += kTrainBraking;
    callLater(time_speed, &LocationManager::timer_intro);
}

void LocationManager::finishIntroScene() {
    DefaultsData::introMode = false;
    // The counter goes on in whole seconds of the district, so that the autosave keeps its two minutes.
    time_value = std::round(time_value - kIntroStepShare * static_cast<float>(introSteps_));
    camera_train->setActive(false);
    hub().camera_main->setActive(true);
    if (hasAvatar()) {
        const GameUI& ui = gameUI();
        for (GameObject* group : {ui.Panel_Head, ui.panel_ExtraButtons, ui.Panel_LowerButtons, ui.button_MobileMenu})
            group->setActive(true);
    }
    object_train->setPosition(point_FinishTrain->position());
    if (!hasAvatar())
        return;
    avatar().mode_visible = modeVisiblePlayer::none;
    avatar().updateVisiblePlayer();
}

} // namespace game
