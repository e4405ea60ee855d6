#pragma once

#include "platform/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bones that characters of one build share. In the rest pose every bone has the axes of the root.
struct Rig {
    struct Bone {
        std::string name;
        // An earlier bone, or -1.
        int parent = -1;
        // Where it turns, in the root's space.
        Vec3 joint{0};
        // On the last bone of a limb: the way the joint above it points when the limb bends.
        Vec3 bend{0};
        // It turns, and reaches for places, in the root's space, whatever the bones above it do: a foot, a hanging bag.
        bool planted = false;
        // The turn, in degrees, that makes room for the body at full heaviness.
        Vec3 heavyTurn{0};
    };

    std::vector<Bone> bones;
    // The length, on this build, of what clips call a metre.
    float scale = 1;

    // The bone's index, or -1.
    int find(std::string_view name) const;
};

// How one bone differs from its rest pose, relative to its parent.
struct BonePose {
    Quat turn = kNoRotation;
    Vec3 move = kZero;
    Vec3 scale = kOne;
};

// One for each bone of a rig.
using Pose = std::vector<BonePose>;

} // namespace platform
