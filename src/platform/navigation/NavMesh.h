#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Tracked.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Where people can walk in a scene. Agents keep to its walkways; `findPath` may cross its other ground as well.
class NavMesh final : public Tracked<NavMesh> {
public:
    enum class Ground { walkway, other };

    // A level rectangle of ground. Where two overlap at about one height, a walkway counts.
    struct Floor {
        // World x and z.
        Vec2 min;
        Vec2 max;
        float height = 0;
        Ground ground = Ground::walkway;
    };

    // The mesh of the running scene, or null.
    static NavMesh* current();

    // Covers `floors`, keeping `clearance` from their outer edge and from every obstacle.
    void build(const std::vector<Floor>& floors, const std::vector<Bounds>& obstacles, float clearance);

    // The nearest point of a walkway, if there is one within `reach` along x and z.
    std::optional<Vec3> nearestWalkway(Vec3 position, float reach) const;
    // The corners of the shortest way over any ground, both ends included; empty when there is none.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

    void onFixedUpdate() override;

private:
    friend class NavAgent;
    friend class NavObstacle;
    struct Data;

    std::shared_ptr<Data> data_;
};

} // namespace platform
