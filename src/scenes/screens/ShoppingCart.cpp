#include "scenes/screens/ShoppingCart.h"

#include "platform/model/Models.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ModelView.h"

#include <algorithm>
#include <cmath>

namespace game::ShoppingCart {
namespace {

// The inside of the model's basket, and what the picture shows of the turned cart.
const Bounds kBasket{{-0.26f, 0.46f, -0.4f}, {0.26f, 0.92f, 0.42f}};
const Bounds kShown{{-0.66f, -0.08f, -0.1f}, {0.6f, 1.3f, 0.1f}};
constexpr Vec3 kTurn{0, 118, 0};
constexpr float kPitch = 26;

// The unseen walls go on above the rim, so that nothing bounces out.
constexpr float kWallHeight = 30;
constexpr float kWallThickness = 1;
// The solver is steadier with groceries the size of crates.
constexpr float kMetresPerUnit = 4;
constexpr Vec3 kGravity{0, -6, 0};

constexpr float kDropHeight = 1.5f;
// The push that starts a fall, in canvas units, of which this many make one of the cart's.
constexpr Vec3 kToss{1, -3000, 1};
constexpr float kCanvasUnitsPerUnit = 120;
constexpr float kLargestSide = 0.33f;
// Groceries fill little of the box around them, so those boxes are let overlap.
constexpr float kNestling = 0.72f;
// Cubic units, heap included.
constexpr float kRoom = 0.55f;

void addWall(GameObject& cart, Vec3 center, Vec3 size) {
    auto& wall = cart.addChild("Wall").add<BoxCollider>();
    wall.center = center;
    wall.size = size;
    // It stops only what falls inside the cart, never somebody in the street.
    wall.setEnabled(false);
}

void addWalls(GameObject& cart) {
    const Vec3 middle = kBasket.center();
    const Vec3 outer = kBasket.size() + 2 * kWallThickness;
    const Vec3 reach = (kBasket.size() + kWallThickness) / 2.0f;
    addWall(cart, middle - kUp * reach.y, {outer.x, kWallThickness, outer.z});
    for (const float side : {-1.0f, 1.0f}) {
        addWall(cart, middle + kRight * side * reach.x, {kWallThickness, 2 * kWallHeight, outer.z});
        addWall(cart, middle + kForward * side * reach.z, {outer.x, 2 * kWallHeight, kWallThickness});
    }
}

} // namespace

GameObject& addTo(Widget modelWell) {
    const Widget point = modelWell.child("PointItem");
    ModelView& view = point.get<ModelView>();
    view.frame = kShown;
    view.pitch = kPitch;
    view.fill = 1;

    GameObject& cart = Models::create("shoppingCart", &point.object());
    cart.setLocalEuler(kTurn);
    auto& space = cart.add<PhysicsSpace>();
    space.metresPerUnit = kMetresPerUnit;
    space.gravity = kGravity;
    addWalls(cart);
    return cart.addChild("point_buyedItem");
}

void drop(GameObject& load, const GameObject& model, int count, int capacity) {
    const float side = std::min(kLargestSide, std::cbrt(kRoom / float(std::max(capacity, 1))));
    for (int number = 0; number < count; ++number) {
        GameObject& item = model.copy(&load);
        const Bounds box = drawnBounds(item);
        const float scale = side / std::max({box.size().x, box.size().y, box.size().z});
        // They fall one after another, now to the front of the basket and now to the back.
        const float along = load.childCount() % 2 == 0 ? 0.5f : -0.5f;
        const Vec3 place{0, kDropHeight + 0.7f * side * float(number), along * side};
        item.setLocalScale(Vec3(scale));
        item.setLocalPosition(place - item.localRotation() * box.center() * scale);
        Rigidbody& body = item.add<Rigidbody>();
        body.boxScale = kNestling;
        body.addForce(kToss / kCanvasUnitsPerUnit);
    }
}

} // namespace game::ShoppingCart
