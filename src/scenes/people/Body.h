#pragma once

#include "scenes/people/Sculpt.h"

namespace platform {
struct Rig;
}

namespace game {

// Each bone of the right side is followed by its twin of the left.
// clang-format off
enum class Bone : std::uint8_t {
    hips, spine, chest, head, eyes, mouth, smile, jaw, blush,
    browRight, browLeft, upperArmRight, upperArmLeft, forearmRight, forearmLeft, handRight, handLeft,
    fingersRight, fingersLeft, thighRight, thighLeft, shinRight, shinLeft, footRight, footLeft,
    bag,
};
// clang-format on

std::uint8_t otherSide(std::uint8_t bone);
Binding rigidly(Bone bone);
VertexSkin between(Bone first, Bone second, float secondShare, Vec3 heavyOffset = kZero);

// Heights on the body, in metres. Every figure is modelled at the avatar's size.
namespace Height {
inline constexpr float kAnkle = 0.08f;
inline constexpr float kKnee = 0.49f;
inline constexpr float kWrist = 0.865f;
inline constexpr float kHip = 0.92f;
inline constexpr float kWaist = 1.04f;
inline constexpr float kElbow = 1.10f;
inline constexpr float kShoulder = 1.36f;
inline constexpr float kCollar = 1.455f;
inline constexpr float kMouth = 1.563f;
inline constexpr float kEyes = 1.648f;
inline constexpr float kBrows = 1.698f;
} // namespace Height

// The build of a man or a woman: the surfaces that skin and clothes are laid over, of the right side where there are
// two, and how they follow the bones.
class Body {
public:
    // The avatar is seen from near by and gets rounder shapes than the crowd. Shadows need fewer sides still.
    enum class Detail { crowd, avatar, shadow };

    // Its meshes cast their shadows with the same shapes in less detail.
    Body(bool female, Detail detail, float scale);

    const bool female;
    const Detail detail;
    const bool fine;
    const float scale;
    const Surface trunk;
    const Surface arm;
    const Surface leg;
    // On the ball of the foot, as in a heeled shoe.
    const Surface foot;
    const Surface head;

    // A number of sides or segments, by the level of detail.
    int sides(int forAvatar, int forCrowd) const;

    // Rounded, if the level of detail allows.
    Surface shaped(const Surface& surface) const { return fine ? surface.rounded() : surface; }

    // Shells that run into each other are lit as one shape, which hides the join: those of the trunk and the arms, and
    // those of the trunk and the legs.
    Relight acrossShoulders() const;
    Relight acrossHips() const;

    // Hangs from the waist; `flare` is how much wider it grows for each metre that it falls.
    Surface skirt(float flare, int columns) const;

    Binding onTrunk() const;
    Binding onArm() const;
    Binding onLeg() const;
    Binding onSkirt() const;
    Binding onHead() const;

    std::shared_ptr<const Rig> makeRig() const;

    // A mesh at this body's scale, made when it is first drawn. A body must outlive its meshes.
    MeshPtr mesh(std::function<void(Sculpt&, const Body&)> recipe) const;

private:
    // One that has no caster of its own, and no decals, since they would only darken what they lie on.
    Body(bool female, Detail detail, float scale, bool decals);

    const bool decals_;
    // In its meshes' place in the sun's depths.
    std::unique_ptr<const Body> caster_;
};

// How much of the body some clothes leave bare. Skin that nobody can see is not made.
struct Bareness {
    float armsBelow = Height::kWrist + 0.03f;
    float legsBelow = 0;
    float trunkAbove = Height::kCollar - 0.03f;
    bool feet = false;

    void include(const Bareness& other);
};

inline constexpr int kSkinCount = 5;
Color skinColor(int skin);
// Everything but the head.
void sculptSkin(Sculpt& sculpt, const Body& body, int skin, const Bareness& bare);

} // namespace game
