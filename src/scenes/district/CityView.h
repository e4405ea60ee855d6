#pragma once

#include "platform/base/Math.h"

// How the district is meant to be looked at. Every door faces south, towards the camera.
namespace game::CityView {

// The main camera's fixed rotation, vertical field of view and range.
inline constexpr platform::Vec3 kCameraEuler{33, -16, 0};
inline constexpr float kFieldOfView = 42;
inline constexpr float kNearClip = 1;
inline constexpr float kFarClip = 70;
// `CameraController::offset`. Its z aims the camera a little past the avatar, at the shop fronts.
inline constexpr platform::Vec3 kCameraOffset{0, 19.5f, -2.8f};

// The point on the ground that the navigator's map is centred on.
inline constexpr platform::Vec3 kMapCentre{0, 0, 80};

} // namespace game::CityView
