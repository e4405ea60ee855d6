#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/GpuMesh.h"

#include <map>

namespace platform {

// The static renderers, merged with their like in each square of the ground. A batch is built when it is first seen,
// and again after one of its renderers has come or gone. Those long out of sight make room for new ones.
class StaticBatches {
public:
    void update(std::span<const MeshRenderer* const> renderers);
    // Changes whenever anything that casts a shadow does.
    std::size_t shadowSignature() const { return shadowSignature_; }

    std::vector<DrawItem> collect(const Frustum& frustum, Layers layers);
    // Whether a face that fades when in the way lies between the two points.
    bool blocks(Vec3 from, Vec3 to) const;

private:
    struct Key {
        int column = 0;
        int row = 0;
        Layers layer = 0;
        bool castShadows = false;
        bool receiveShadows = false;
        bool fadesWhenInTheWay = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Batch {
        std::vector<Piece> pieces;
        Bounds bounds;
        std::unique_ptr<GpuMesh> mesh;
        double lastSeen = 0;
    };

    void regroup(std::vector<const MeshRenderer*> renderers);
    void freeLongUnseen();

    std::map<Key, Batch> batches_;
    std::size_t signature_ = 0;
    std::size_t shadowSignature_ = 0;
};

} // namespace platform
