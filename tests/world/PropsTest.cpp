/*
 * Steps the test engine by hand and compares a car's wheels and paint, and props that move or
 * turn, with worked-out values.
 */
#include "data/Items.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"
#include "world/CarObject.h"
#include "world/PropMovementScript.h"

namespace game {
namespace {

using PropsTest = EngineTest;

TEST_F(PropsTest, ACarTurnsItsWheelsOnlyWhileItDrivesAndCanBeRepainted) {
    GameObject& body = GameObject::create("Car");
    GameObject& wheel = body.addChild("Wheel_FL");
    const MeshRenderer& bodyMesh = body.add<MeshRenderer>();
    const MeshRenderer& wheelMesh = wheel.add<MeshRenderer>();
    CarObject& car = body.add<CarObject>();
    car.car_data = std::make_shared<Car>();
    car.car_data->speed = 90;

    // The car has a speed of 90 but is not in drive mode yet, so speed alone must not turn the
    // wheel.
    engine.step();
    EXPECT_EQ(wheel.localRotation(), kNoRotation);
    car.mode_drive = true;
    engine.step();
    EXPECT_NEAR(wheel.localEuler().x, 3, 0.01);

    const Material black{.tint = Color::hex(0)};
    car.setMaterial(black);
    EXPECT_EQ(bodyMesh.material, black);
    EXPECT_EQ(wheelMesh.material, black);
    // Painting reaches the meshes of the car and its child, yet leaves this field at its default.
    EXPECT_EQ(car.material_current, Material{});
}

TEST_F(PropsTest, APropStartsOverWhenItReachesItsTarget) {
    GameObject& prop = GameObject::create("Boat");
    auto& movement = prop.add<PropMovementScript>();
    movement.isMoving = true;
    movement.targetPosition = {0.3f, 0, 0};
    movement.speed = 6;

    engine.step();
    EXPECT_FLOAT_EQ(prop.position().x, 0.1f);
    engine.step();
    EXPECT_EQ(prop.position(), kZero);
}

TEST_F(PropsTest, ATurningPropStartsOverWhicheverWayItTurns) {
    for (const Vec3 target : {Vec3{0, 40, 0}, {0, -40, 0}, {120, 0, 0}}) {
        GameObject& prop = GameObject::create("Vane");
        auto& movement = prop.add<PropMovementScript>();
        movement.isRotating = true;
        movement.targetRotation = target;

        // The prop turns one degree a step, so a target of 40 takes 39 steps here and stops one
        // degree short.
        for (float degrees = 1; degrees < glm::length(target); ++degrees)
            engine.step();
        // One degree off gives a dot product of about 0.9998, so the limit leaves room for
        // rounding but not for a wrong axis or direction.
        EXPECT_GT(glm::dot(prop.forward(), fromEuler(target) * kForward), 0.999f);
        engine.step();
        EXPECT_EQ(prop.localRotation(), kNoRotation);
    }
}

} // namespace
} // namespace game
