#pragma once

#include "data/Prelude.h"
#include "platform/render/MeshRenderer.h"

namespace game {

struct Car;

// Marks a car model. It spins the wheels while the car drives, and repaints the car.
class CarObject final : public Component {
public:
    std::string id;
    std::shared_ptr<Car> car_data;
    // The body's material at creation.
    Material material_current;
    bool mode_drive = false;

    void setMaterial(const Material& material);

    void onCreate() override;
    void onUpdate() override;

private:
    std::vector<Ref<GameObject>> list_wheels;
};

} // namespace game
