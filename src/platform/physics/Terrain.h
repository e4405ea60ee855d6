#pragma once

#include "platform/scene/GameObject.h"

#include <vector>

namespace platform {

// The height of the ground: its object's own height, but for rectangular patches that lie higher or lower.
class Terrain final : public Component {
public:
    struct Patch {
        // World x and z.
        Vec2 min;
        Vec2 max;
        float height;
    };

    // Where patches overlap, the last one counts.
    std::vector<Patch> patches;

    float heightAt(Vec3 position) const;
};

} // namespace platform
