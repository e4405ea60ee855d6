#pragma once

#include "platform/render/GpuMesh.h"
#include "platform/render/Lighting.h"

#include <map>

namespace platform {

class Cutaway;
class Projector;
class ShadowMap;

// Draws lit meshes into the current target. Each mesh gets the cheapest shader that does what it needs.
class MeshPainter {
public:
    // All that a picture's meshes share. Any of the pointers may be null.
    struct Scene {
        Vec3 eye = kZero;
        Mat4 worldToClip{1};
        Lighting lighting;
        Viewport picture;
        const ShadowMap* shadows = nullptr;
        const Cutaway* cutaway = nullptr;
        const Projector* projector = nullptr;
        const gl::Texture* projectedMask = nullptr;
    };

    // `backdrop` runs after the solid faces, to fill in what they have left open.
    void draw(const Scene& scene, std::vector<DrawItem> items, const std::function<void()>& backdrop = {});

private:
    void drawCutRim(const Scene& scene, std::span<const DrawItem> items);
    void prepare(const Scene& scene, const DrawItem& item, unsigned features, bool glowing = false);

    std::map<unsigned, gl::Program> programs_;
    // The features of those that have been told of the present scene.
    std::vector<unsigned> informed_;
};

} // namespace platform
