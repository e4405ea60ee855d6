#pragma once

#include "platform/render/Gl.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

// Gathers particles and draws them all at once, over what the current target holds.
class ParticlePainter {
public:
    ParticlePainter();

    // `matrix` places the system, and `facing` is the rotation of the eye that the particles turn to.
    void add(const ParticleSystem& system, const Mat4& matrix, Quat facing);
    // The soft dark spot under something that stands at `foot`.
    void addContactShadow(Vec3 foot, float size);
    void draw(const Mat4& toClip);

private:
    struct Corner {
        Vec3 position;
        Vec2 atlasPoint;
        Color32 color;
    };

    void addQuad(ParticleShape shape, Vec3 centre, Quat turn, float size, Color premultiplied);

    gl::Program program_;
    gl::Geometry geometry_;
    gl::Texture atlas_;
    std::vector<Corner> corners_;
};

} // namespace platform
