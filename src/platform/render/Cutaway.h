#pragma once

#include "platform/render/StaticBatches.h"

namespace platform {

// The round opening through which a camera sees its focus. It opens while something is in the way, and closes after.
class Cutaway {
public:
    void update(Vec3 eye, const GameObject* focus, const StaticBatches& batches);

    // Whether the opening may pass through that box.
    bool reaches(const Bounds& bounds) const;
    // The pixels of `picture` where the opening may touch that box.
    Viewport area(const Bounds& bounds, const Mat4& worldToClip, Viewport picture) const;
    // Gives the program in use the uniforms of `kCutawayShader`.
    void apply(const gl::Program& program) const;

private:
    Vec3 eye_ = kZero;
    Vec3 centre_ = kZero;
    // From 0 to 1.
    float openness_ = 0;
    double time_ = 0;
};

// Declares `float cutaway(vec3 position)`: 0 in the middle of the opening, rising to 1 at its rim and beyond. And
// `float remnant(vec3 position, float kept)`: the opacity left inside it, by which trees, lamps and ground floors stay
// faintly seen.
extern const char* const kCutawayShader;

} // namespace platform
