/*
 * Gathers the children whose names contain "Wheel" or "Suspension" at creation and works on that
 * list from then on: a repaint covers them and the body, and each update turns them while the car
 * is in drive mode and has its data.
 */
#include "world/CarObject.h"

#include "data/Items.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {
namespace {

// At a speed of 30, the updates of one second turn a wheel by 60 degrees.
constexpr float kWheelDegreesPerSpeed = 2;

void paint(GameObject& part, const Material& material) {
    if (auto* renderer = part.get<MeshRenderer>())
        renderer->material = material;
}

} // namespace

void CarObject::onCreate() {
    list_wheels.clear();
    for (GameObject* child : object().childView())
        if (contains(child->name(), "Wheel") || contains(child->name(), "Suspension"))
            list_wheels.emplace_back(child);
    if (const auto* body = object().get<MeshRenderer>())
        material_current = body->material;
}

void CarObject::setMaterial(const Material& material) {
    for (const Ref<GameObject>& wheel : list_wheels)
        paint(*wheel, material);
    paint(object(), material);
}

void CarObject::onUpdate() {
    if (!mode_drive || !car_data)
        return;
    for (const Ref<GameObject>& wheel : list_wheels)
        wheel->rotate({car_data->speed * kWheelDegreesPerSpeed * Time::kFrameSeconds, 0, 0});
}

} // namespace game
