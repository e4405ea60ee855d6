/*
 * Switches objects on and off by their distance from the main camera, people at 50 units and
 * lights at 25. The lights are touched only at night, so by day they keep the state they had.
 */
#include "world/VisibilityManager.h"

#include "core/LocationManager.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"

namespace game {
namespace {

constexpr double kInterval = 1;
constexpr float kPeopleReach = 50;

void showWithin(float reach, Vec3 eye, GameObject& object) {
    const bool near = glm::distance(object.position(), eye) <= reach;
    if (object.activeSelf() != near)
        object.setActive(near);
}

} // namespace

void VisibilityManager::onUpdate() {
    // A frame turned away here leaves nextTime alone, so the work is done on the first frame that
    // passes.
    if (Time::now() < nextTime || DefaultsData::introMode || !SceneControl::find() || !sceneData().humans_folder)
        return;
    nextTime = Time::now() + kInterval;
    const Vec3 eye = hub().camera_main->position();
    for (GameObject* person : sceneData().humans_folder->children())
        showWithin(kPeopleReach, eye, *person);
    if (DefaultsData::night && hub().locationManager)
        for (const Ref<Light>& light : hub().locationManager->list_lights)
            showWithin(kLightsReach, eye, light->object());
}

} // namespace game
