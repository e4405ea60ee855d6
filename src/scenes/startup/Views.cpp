/*
 * Creates the main camera, two overhead map cameras and the lights, and stores them in the hub.
 * The main camera takes its lens, angle and offset from the city view's constants, while each map
 * camera draws the map layer into a texture of its own. The sun is handed to the day and night
 * cycle with the colours it works with.
 */
#include "scenes/startup/Views.h"

#include "core/DayNightCycle.h"
#include "core/SceneControl.h"
#include "panels/Panel_Navigation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/district/CityView.h"
#include "scenes/effects/Daylight.h"
#include "scenes/kit/Theme.h"
#include "world/CameraController.h"
#include "world/DisableSubCamShadows.h"
#include "world/Minimap.h"

namespace game {
namespace {

constexpr float kMapCameraHeight = 150;
// The town map's picture is 5 wide to 4 high, and the minimap's is square.
constexpr RenderTexture kTownMapPicture{1280, 1024};
constexpr RenderTexture kMinimapPicture{384, 384};

GameObject& addMainCamera(GameObject& parent) {
    GameObject& object = parent.addChild("MainCamera");
    object.setLocalEuler(CityView::kCameraEuler);
    object.add<Camera>().lens = {
        .fieldOfView = CityView::kFieldOfView, .nearPlane = CityView::kNearClip, .farPlane = CityView::kFarClip};
    object.add<CameraController>().offset = CityView::kCameraOffset;
    object.add<DisableSubCamShadows>();
    return object;
}

GameObject& addMapCamera(GameObject& parent, std::string name, float reach, RenderTexture picture) {
    GameObject& object = parent.addChild(std::move(name));
    object.setLocalPosition(Panel_Navigation::kCameraPlace);
    // A pitch of 90 degrees turns the camera to look straight down.
    object.setLocalEuler({90, 0, 0});
    Camera& camera = object.add<Camera>();
    // An orthographic lens keeps the map's scale the same whatever the height of what is drawn;
    // the reach sets how much of the town fits in.
    camera.lens = {.orthographic = true, .orthographicSize = reach};
    camera.layers = kMapLayer;
    camera.background = Theme::kPanel;
    // The constant is copied into a new texture for each camera, so the two maps never draw over
    // each other.
    camera.target = std::make_shared<RenderTexture>(picture);
    camera.drawsOnChangeOnly = true;
    return object;
}

// It reaches nothing in the world: a model view reads its intensity.
Light& addListLight(GameObject& parent, std::string name) {
    Light& light = parent.addChild(std::move(name)).add<Light>();
    light.range = 0;
    return light;
}

} // namespace

void addCameras(SceneControl& hub) {
    hub.camera_main = addMainCamera(hub.object());

    // Their parent is placed so that the navigator's local position for them is above the town.
    GameObject& maps = hub.object().addChild("MapCameras");
    // The cameras' local position is subtracted here and added again by the cameras themselves,
    // which leaves them 150 above the map's centre. Both start there.
    maps.setPosition(CityView::kMapCentre + kUp * kMapCameraHeight - Panel_Navigation::kCameraPlace);
    hub.camera_minimap_navigation = addMapCamera(maps, "NavigatorCamera", Panel_Navigation::kMapReach, kTownMapPicture);
    hub.camera_minimap_game = addMapCamera(maps, "MinimapCamera", Panel_Navigation::kMinimapReach, kMinimapPicture);
    // Only this camera gets the component that follows the player; the navigator's is left without
    // it.
    hub.camera_minimap_game->add<Minimap>().followForPlayer = true;
}

void addLights(SceneControl& hub) {
    GameObject& root = hub.object();
    hub.light_sun = root.addChild("Sun");
    hub.light_items_UI_1 = addListLight(root, "ListLight_1");
    hub.light_items_UI_2 = addListLight(root, "ListLight_2");

    DayNightCycle& cycle = root.addChild("DayNightCycle").add<DayNightCycle>();
    // The sun's object must already be in the hub, since it is dereferenced here to receive its
    // light.
    cycle.sun = Daylight::addSun(*hub.light_sun);
    cycle.sunColor = Daylight::sunColor();
    cycle.skyColor = Daylight::skyColor();
    cycle.equatorColor = Daylight::equatorColor();
}

} // namespace game
