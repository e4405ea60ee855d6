#include "scenes/stages/RideStages.h"

#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "panels/Panel_Moving.h"
#include "platform/model/Models.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"
#include "platform/system/System.h"
#include "scenes/district/Site.h"
#include "scenes/stages/Stages.h"
#include "world/AnimationController.h"
#include "world/CarObject.h"
#include "world/CharacterControl.h"

// Both stages are seen from the south, like the town, and every ride goes east.
namespace game {
namespace {

using Ride = Panel_Moving::Ride;

// Just beyond the scenery: farther out, positions grow too coarse for the signs on the walls.
constexpr Vec3 kStationPlace{1000, 0, 0};
constexpr Vec3 kStreetPlace{-1100, 0, 0};
constexpr Vec3 kEast = kRight;

constexpr float kWalkingSpeed = 1.6f;
// As a car's record gives it; it sets how fast the wheels turn.
constexpr float kTaxiSpeed = 260;
constexpr Color kLampColor = Color::hex(0xFFD9A0);
// As the district's own lamps: pools of light on a blue night, not a street lit as by day.
constexpr float kLampRange = 14;
constexpr float kLampIntensity = 2.5f;
constexpr float kFillRange = 42;
// Enough to see the hero and the car by, faint beside the lamps.
constexpr float kFillIntensity = 0.4f;
constexpr Color kAbsentCarTint = Color::hex(0x14161C);

// On a screen narrower than this the lens widens, so that the whole vehicle stays in the picture.
constexpr float kWideAspect = 16.0f / 9;
constexpr float kFieldOfView = 32;
constexpr float kNearPlane = 1.5f;

// Where the subject shows on the screen beside the list, above the carousel and during a ride.
constexpr Vec2 kBesideTheList{0.38f, -0.08f};
constexpr Vec2 kAboveTheCarousel{0, 0.2f};
constexpr Vec2 kInTheMiddle{0, -0.15f};
// The share of the way to its place that the picture slides in a frame.
constexpr float kSlide = 0.08f;

// A camera's place at rest, and how much of the subject's progress its eye and its aim keep up with.
struct Shot {
    Vec3 eye;
    Vec3 target;
    float eyeFollows;
    float targetFollows;
};

constexpr Shot kTrainShot{{23, 2.7f, -11}, {10.5f, 1.3f, -1}, 0.42f, 0.92f};
constexpr Shot kCarShot{{7, 2.9f, -11.5f}, {0, 1, -1.6f}, 0.5f, 1};
constexpr Shot kWalkShot{{3.5f, 2.1f, -0.5f}, {0, 1.3f, 7}, 1, 1};

// A likeness of the avatar that only stands or walks.
GameObject& addDouble(GameObject& spot) {
    spot.setActive(false);
    GameObject& hero = avatar().object().copy(&spot);
    hero.setTag({});
    hero.setLocalPosition(kZero);
    hero.setLocalRotation(kNoRotation);
    hero.get<MyPlayer>()->setEnabled(false);
    hero.get<CharacterControl>()->setEnabled(false);
    hero.get<CharacterController>()->setEnabled(false);
    hero.get<NavObstacle>()->setEnabled(false);
    GlobalFunctions::hideSkinnedMesh(hero, true);
    spot.setActive(true);
    return hero;
}

// Plays the travel screen's state on one stage: the hero waits, boards or walks, and the camera follows.
class RideDirector final : public Component {
public:
    RideDirector(Panel_Moving& travel, const Shot& shot) : travel_(travel), shot_(shot) {}

    Ref<Camera> camera;
    Ref<GameObject> waitingSpot;
    // Only the street has these.
    Ref<GameObject> walkingSpot;
    Ref<GameObject> carShadow;

    void onLateUpdate() override {
        if (!hasAvatar())
            return;
        const Ride ride = travel_->ride();
        const bool opening = !hero_;
        if (opening)
            hero_ = addDouble(*waitingSpot);
        hero_->setActive(ride != Ride::inVehicle);
        hero_->get<AnimationController>()->setAnimPlayer(ride == Ride::onFoot ? ModeUnit::walk : ModeUnit::idle);

        const GameObject* vehicle = ride == Ride::onFoot ? nullptr : travel_->vehicle();
        if (ride == Ride::onFoot)
            walk();
        else
            film(shot_, vehicle ? vehicle->localPosition().z : 0);
        if (carShadow) {
            carShadow->setActive(vehicle);
            carShadow->setLocalPosition(vehicle ? vehicle->localPosition() : kZero);
        }
        const float aspect = float(System::screen().width) / float(System::screen().height);
        camera->lens.fieldOfView = kFieldOfView * std::max(kWideAspect / aspect, 1.0f);
        camera->lens.shift = glm::mix(camera->lens.shift, placeOnScreen(), opening ? 1 : kSlide);
    }

    void onDisable() override {
        if (hero_)
            hero_->destroy();
        hero_ = nullptr;
    }

private:
    void walk() {
        if (hero_->parent() != walkingSpot.get())
            hero_->setParent(walkingSpot, false);
        hero_->setLocalPosition(hero_->localPosition() + kForward * (kWalkingSpeed * Time::kFrameSeconds));
        film(kWalkShot, hero_->localPosition().z);
    }

    void film(const Shot& shot, float progress) {
        const Vec3 eye = shot.eye + kEast * (progress * shot.eyeFollows);
        const Vec3 target = shot.target + kEast * (progress * shot.targetFollows);
        camera->object().setLocalPosition(eye);
        camera->object().setLocalRotation(lookRotation(target - eye));
    }

    Vec2 placeOnScreen() const {
        if (travel_->ride() != Ride::none)
            return kInTheMiddle;
        return travel_->panel_places->activeSelf() ? kBesideTheList : kAboveTheCarousel;
    }

    Ref<Panel_Moving> travel_;
    Shot shot_;
    Ref<GameObject> hero_;
};

// The clock switches only the windows and lamps that are active, and a stage mostly is not.
class NightLights final : public Component {
public:
    void onUpdate() override {
        if (std::exchange(lit_, DefaultsData::night) == DefaultsData::night)
            return;
        for (MeshRenderer* glow : object().getAllInChildren<MeshRenderer>())
            if (glow->object().tag() == LocationManager::kNightTag)
                glow->setEnabled(DefaultsData::night);
        for (Light* lamp : object().getAllInChildren<Light>())
            lamp->setEnabled(DefaultsData::night);
    }

    void onEnable() override { lit_.reset(); }

private:
    std::optional<bool> lit_;
};

Light& addLamp(GameObject& object) {
    Light& lamp = object.add<Light>();
    lamp.color = kLampColor;
    lamp.range = kLampRange;
    lamp.intensity = kLampIntensity;
    return lamp;
}

void addLamps(GameObject& node) {
    if (node.tag() == LocationManager::kLampTag)
        addLamp(node);
    for (GameObject* child : node.childView())
        addLamps(*child);
}

// The model's nodes "Track" and "Hero" are where the vehicle starts and where the hero waits.
GameObject& addStage(SceneControl& hub, std::string_view model, Vec3 place, Panel_Moving& travel, const Shot& shot) {
    GameObject& stage = hub.object().addChild("RideStage");
    stage.setActive(false);
    stage.setPosition(place);
    // The vehicles that run on its track come after.
    GameObject& set = addFixture(model, stage);
    set.setLocalEuler({0, kFacingSouth, 0});

    auto& director = stage.add<RideDirector>(travel, shot);
    director.waitingSpot = set.findChild("Hero");
    director.camera = addStageCamera(stage, "RideCamera", {.eye = shot.eye, .target = shot.target}).get<Camera>();
    // Over the camera of a shop that the player sets out from.
    ++director.camera->order;
    director.camera->lens.nearPlane = kNearPlane;
    return stage;
}

void addStation(SceneControl& hub, Panel_Moving& travel) {
    GameObject& stage = addStage(hub, "city_metroStation", kStationPlace, travel, kTrainShot);
    travel.object_metro = stage;
    travel.object_train = Models::create("city_train", stage.findDescendant("Track"));

    lightAsIndoors(stage.get<RideDirector>()->camera->object());
    // The brightest directional light counts, and no sun shines down here.
    constexpr float kOverTheSun = 2;
    GameObject& lighting = addStageLight(stage, "StationLight");
    lighting.setLocalEuler({40, -30, 0});
    lighting.get<Light>()->color = Color::hex(0x3A362C);
    lighting.get<Light>()->intensity = kOverTheSun;
}

void addStreet(SceneControl& hub, Panel_Moving& travel) {
    GameObject& stage = addStage(hub, "city_rideStreet", kStreetPlace, travel, kCarShot);
    travel.object_street = stage;
    addLamps(stage);
    lightAtNight(*stage.child(0));
    stage.add<NightLights>();

    GameObject& track = *stage.findDescendant("Track");
    hub.pointChoosedCar = track.addChild("PointChoosedCar");
    travel.material_black.tint = kAbsentCarTint;
    travel.object_taxi = Models::create("taxi", &track);
    auto& taxi = travel.object_taxi->add<CarObject>();
    taxi.car_data = std::make_shared<Car>();
    taxi.car_data->speed = kTaxiSpeed;

    RideDirector& director = *stage.get<RideDirector>();
    director.walkingSpot = stage.findDescendant("Walker");
    director.carShadow = Models::create("city_carShadow", &track);
    director.camera->background.reset();
    // The street's lamps stand behind whatever the camera looks at.
    Light& fill = addLamp(director.camera->object());
    fill.range = kFillRange;
    fill.intensity = kFillIntensity;
}

} // namespace

void addRideStages(SceneControl& hub, Panel_Moving& travel) {
    addStation(hub, travel);
    addStreet(hub, travel);
}

} // namespace game
