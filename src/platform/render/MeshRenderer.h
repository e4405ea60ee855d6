#pragma once

#include "platform/render/Layers.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Tracked.h"

namespace platform {

// What is done to a mesh's own colours. The default shows the mesh as it was modelled.
struct Material {
    // Multiplies every colour. An alpha below 1 makes the whole mesh see-through.
    Color tint;
    // Every face glows, whatever its finish.
    bool unlit = false;

    bool operator==(const Material&) const = default;
};

// Draws a mesh where its object stands. Under a `Canvas` it is drawn by the interface and never by a camera.
class MeshRenderer : public Tracked<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr) : mesh(std::move(mesh)) {}

    MeshPtr mesh;
    Material material;
    Layers layer = kDefaultLayer;
    bool castShadows = true;
    bool receiveShadows = true;
    // Promises that neither the place nor any field changes while it runs, so that it is drawn in one batch with its
    // neighbours. It may still be switched on and off.
    bool isStatic = false;
    // It is cut away where it stands between a camera and that camera's focus.
    bool fadesWhenInTheWay = false;
};

// Draws a mesh with a `VertexSkin` in the pose of the nearest `Skeleton` on or above its object. The mesh lies in the
// space of the skeleton's object; this object's own transform plays no part. All the parts of one skeleton make one
// draw, which casts and receives shadows if any part does.
class SkinnedMeshRenderer : public Tracked<SkinnedMeshRenderer> {
public:
    explicit SkinnedMeshRenderer(MeshPtr mesh = nullptr) : mesh(std::move(mesh)) {}

    MeshPtr mesh;
    Material material;
    Layers layer = kDefaultLayer;
    bool castShadows = true;
    bool receiveShadows = true;
};

// The box around the enabled renderers on `root` and on the active objects below it, in the space of `root`.
// Characters count in their modelled pose.
Bounds drawnBounds(const GameObject& root);

} // namespace platform
