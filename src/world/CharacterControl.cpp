#include "world/CharacterControl.h"

#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/PlayerData.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/Time.h"
#include "world/AnimationController.h"
#include "world/ManagerJoystick.h"

namespace game {
namespace {

constexpr float kBaseSpeed = 5;
// The camera looks down, which shortens the way ahead.
constexpr float kForwardBoost = 1.5f;
// From this motion along either axis on, the avatar runs.
constexpr float kRunningMotion = 0.45f;
// A step up to this high is climbed at this speed; a greater difference is closed at once.
constexpr float kHighestStep = 1;
constexpr float kClimbingSpeed = 2.5f;

// The keys work even where the joystick is hidden, so every view that hides it counts.
bool mayWalk() {
    const TypePlace view = hub().type_place;
    const bool busy = view == TypePlace::panel_menu || view == TypePlace::player_menu || view == TypePlace::dialog;
    return !busy && !hub().menuOpen() && avatar().mode_visible == modeVisiblePlayer::none;
}

} // namespace

void CharacterControl::onCreate() {
    animationController = object().get<AnimationController>();
}

void CharacterControl::setAnimation(const std::string& id) {
    animationController->setAnimation(id);
}

Vec3 CharacterControl::motionFor(Vec2 input) {
    const GameObject& camera = *hub().camera_main;
    const Vec3 motion = camera.forward() * (kForwardBoost * input.y) + camera.right() * input.x;
    return {motion.x, 0, motion.z};
}

void CharacterControl::onUpdate() {
    if (!hasAvatar())
        return;
    // Passers-by step around the avatar only where it can be seen.
    object().get<NavObstacle>()->setEnabled(avatar().mode_visible != modeVisiblePlayer::insideInABuilding);
    ManagerJoystick& joystick = *hub().managerJoystick;
    const Vec2 input{joystick.inputHorizontal(), joystick.inputVertical()};
    if (mayWalk() && lengthSquared(input) >= 1e-10f)
        move(input);
    else
        animationController->setAnimPlayer(ModeUnit::idle);
    if (mayWalk())
        keepOnGround();
}

void CharacterControl::move(Vec2 input) {
    float speed = playerData().speedMove + kBaseSpeed;
    avatar().updateSpeed_Effect(speed);
    const Vec3 motion = motionFor(input);
    object().get<CharacterController>()->move(motion * (speed * Time::kFrameSeconds));
    object().setRotation(lookRotation(motion));

    if (std::abs(motion.x) < kRunningMotion && std::abs(motion.z) < kRunningMotion)
        animationController->setAnimPlayer(ModeUnit::walk, 1 - std::min(std::abs(input.x), std::abs(input.y)));
    else
        animationController->setAnimPlayer(ModeUnit::run);
}

void CharacterControl::keepOnGround() {
    const LocationManager* district = hub().locationManager;
    if (!district || !district->terrain_)
        return;
    const Vec3 position = object().position();
    const Vec3 ground{position.x, district->terrain_->height(), position.z};
    if (std::abs(ground.y - position.y) > kHighestStep)
        object().setPosition(ground);
    else if (ground.y != position.y)
        object().setPosition(moveTowards(position, ground, kClimbingSpeed * Time::kFrameSeconds));
}

} // namespace game
