#pragma once

#include "platform/navigation/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace platform {

// The mesh itself is flat, at height 0; the floors say how high the ground is.
struct NavMesh::Data {
    // Both the area and the flag of a polygon. Where two areas meet in one cell, the larger number wins.
    enum : unsigned char { kOtherGround = 1, kWalkway = 2 };

    // The crowd is steered a few times a second, and glides in between.
    static constexpr int kFramesPerSteer = 4;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point = kZero;
    };

    std::vector<Floor> floors;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{dtAllocNavMesh(), dtFreeNavMesh};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
    dtQueryFilter anyGround;
    dtQueryFilter walkways;

    std::optional<Spot> nearest(Vec3 position, float reach, const dtQueryFilter& filter) const;
    // The point, at the height of the ground there.
    Vec3 onGround(Vec3 point) const;
};

} // namespace platform
