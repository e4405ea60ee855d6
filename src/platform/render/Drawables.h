#pragma once

#include "platform/render/GpuCache.h"
#include "platform/render/StaticBatches.h"

namespace platform {

class ParticleSystem;

// Turns the scene's renderers into things to draw, and keeps their meshes on the graphics card.
class Drawables {
public:
    // Takes stock of the running renderers, once a frame, and frees what is no longer needed.
    void update();

    StaticBatches& batches() { return batches_; }
    // The characters and the renderers that are not static, of which `wanted` is asked with their bounds.
    std::vector<DrawItem> moving(Layers layers, const std::function<bool(const Bounds&)>& wanted);
    std::vector<const ParticleSystem*> particleSystems(const Frustum& frustum, Layers layers) const;
    // One model, wherever it is in the hierarchy.
    std::vector<DrawItem> model(const GameObject& root, const Mat4& placement);

private:
    struct Character {
        Ref<Skeleton> skeleton;
        std::vector<Piece> parts;
        std::unique_ptr<GpuMesh> mesh;
        // Made of the parts' simpler casters, when any has one.
        std::unique_ptr<GpuMesh> caster;
        int lastDrawn = 0;
    };

    struct Uploaded {
        Uploaded(std::span<const Piece> pieces, bool skinned) : mesh(pieces, skinned) {}

        GpuMesh mesh;
        int lastDrawn = 0;
    };

    bool belongsToInterface(const GameObject& object) const;
    // Its data is let go once it is on the card.
    const GpuMesh& uploaded(const MeshPtr& mesh);
    DrawItem rigidItem(const Piece& piece);
    // The parts all have the same skeleton.
    DrawItem characterItem(std::vector<Piece> parts);

    StaticBatches batches_;
    // The models share their meshes, which outlive the scenes: those long unseen give way.
    GpuCache<const Mesh, Uploaded> meshes_;
    // The key only tells the characters apart: it may outlive its skeleton.
    std::map<const void*, Character> characters_;
    // The parts merged this frame. Their data is let go at the next, so that all who share a part merge one copy.
    std::vector<MeshPtr> merged_;
    std::vector<const GameObject*> canvases_;
    std::vector<const MeshRenderer*> movingRenderers_;
    int frame_ = 0;
};

} // namespace platform
