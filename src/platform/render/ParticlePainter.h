#pragma once

#include "platform/render/Gl.h"

namespace platform {

class ParticleSystem;

// Gathers particles and draws them all at once, over what the current target holds.
class ParticlePainter {
public:
    ParticlePainter();

    // `matrix` places the system, and `facing` is the rotation of the eye that the particles turn to.
    void add(const ParticleSystem& system, const Mat4& matrix, Quat facing);
    void draw(const Mat4& toClip);

private:
    struct Corner {
        Vec3 position;
        Vec2 atlasPoint;
        Color32 color;
    };

    gl::Program program_;
    gl::Geometry geometry_;
    gl::Texture atlas_;
    std::vector<Corner> corners_;
};

} // namespace platform
