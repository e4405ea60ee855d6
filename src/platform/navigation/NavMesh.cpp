/*
 * Bakes floors and obstacles into a flat navigation mesh, then answers path queries and drives the
 * crowd on it. Baker marks cells in a grid, Recast turns them into polygons, and fill hands those
 * to Detour. Heights play no part in the mesh; onGround puts them back on the points that leave
 * it. The finished data is shared with the agents and obstacles, which add themselves to its
 * crowd.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavMeshData.h"
#include "platform/scene/Time.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr float kCellSize = 0.33f;
// The grid starts 1 below height 0, so two of these cells reach up to it. It also serves as the
// climb limit given to Detour.
constexpr float kCellHeight = 0.5f;
// Height 0, in cells from the bottom of the grid.
constexpr unsigned short kGroundLevel = 2;
constexpr float kHeadroom = 2;
constexpr float kMaxEdgeError = 1.1f;
constexpr int kMinIslandCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 1;
constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathLength = 1024;
constexpr float kPathEndReach = 4;

// Throws, so a failed step ends the whole build with the name of that step.
void require(bool success, const char* step) {
    if (!success)
        throw std::runtime_error(std::string("the navigation mesh failed at ") + step);
}

// Recast objects must go back through their own free functions, so the deleter is a function
// pointer given with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Memory that Recast will free.
template <class T>
T* allocate(std::size_t count) {
    void* memory = rcAlloc(count * sizeof(T), RC_ALLOC_PERM);
    require(memory, "its cells");
    return static_cast<T*>(memory);
}

// Turns floors and obstacles into polygons, by way of a grid of cells. The ground is flat, so the grid is filled
// directly: Recast's own way, through spans of any height, takes twice the time and three times the memory.
class Baker {
public:
    // The box reaches 1 beyond every floor, about three cells, which gives the closed margin that
    // connect relies on. All cells start closed.
    explicit Baker(const std::vector<NavMesh::Floor>& floors) {
        for (const NavMesh::Floor& floor : floors) {
            box_.include(Vec3(floor.min.x - 1, -1, floor.min.y - 1));
            box_.include(Vec3(floor.max.x + 1, 1 + kHeadroom, floor.max.y + 1));
        }
        rcCalcGridSize(&box_.min.x, &box_.max.x, kCellSize, &size_.x, &size_.y);
        areas_.resize(std::size_t(size_.x) * size_.y, RC_NULL_AREA);
    }

    void addFloor(const NavMesh::Floor& floor, unsigned char area) {
        // Edges go to the nearest cell border and the end is exclusive: from 3.4 to 7.6 in grid
        // units opens cells 3 to 7. Floors that share an edge therefore meet without a gap. The
        // larger area is kept, so the order of the floors does not matter.
        for (const std::span<unsigned char> row : rows(glm::round(toGrid(floor.min)), glm::round(toGrid(floor.max))))
            for (unsigned char& cell : row)
                cell = std::max(cell, area);
    }

    // Obstacles round outwards, closing each cell they touch: from 3.9 to 7.1 closes cells 3 to 7.
    // Add them after the floors, since a later floor would open the cells again.
    void addObstacle(const Bounds& obstacle) {
        const glm::ivec2 last = toGrid({obstacle.max.x, obstacle.max.z});
        for (const std::span<unsigned char> row : rows(toGrid({obstacle.min.x, obstacle.min.z}), last + 1))
            std::ranges::fill(row, RC_NULL_AREA);
    }

    Owned<rcPolyMesh> bake(float clearance) {
        const Owned<rcCompactHeightfield> cells = openCells();
        connect(*cells);
        // Rounded up to whole cells, so a clearance of 0.4 becomes two cells, or 0.66.
        const int clearanceCells = static_cast<int>(std::ceil(clearance / kCellSize));
        require(rcErodeWalkableArea(&context_, clearanceCells, *cells), "its clearance");
        // The monotone split needs no distance field, so none is built beforehand. Islands smaller
        // than the minimum are dropped.
        require(rcBuildRegionsMonotone(&context_, *cells, 0, kMinIslandCells, kMergedRegionCells), "its regions");

        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        require(rcBuildContours(&context_, *cells, kMaxEdgeError, 0, *contours), "its contours");
        Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        require(rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons), "its polygons");
        // Query filters test flags, which Recast leaves at 0, and a polygon without flags passes
        // no filter. The area numbers are separate bits, so they can serve as flags directly.
        std::copy_n(polygons->areas, polygons->npolys, polygons->flags);
        return polygons;
    }

private:
    Vec2 toGrid(Vec2 point) const { return (point - Vec2(box_.min.x, box_.min.z)) / kCellSize; }

    std::vector<std::span<unsigned char>> rows(glm::ivec2 first, glm::ivec2 end) {
        // Clamping the end to no less than the start turns a rectangle outside the grid, or an
        // inverted one, into no rows. The spans point into areas_, which keeps its size after the
        // constructor.
        first = glm::clamp(first, glm::ivec2(0), size_);
        end = glm::clamp(end, first, size_);
        std::vector<std::span<unsigned char>> found;
        for (int z = first.y; z < end.y; ++z)
            found.push_back(std::span(areas_).subspan(z * size_.x + first.x, end.x - first.x));
        return found;
    }

    // One span for each cell that can be walked on.
    Owned<rcCompactHeightfield> openCells() const {
        Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        field->width = size_.x;
        field->height = size_.y;
        field->cs = kCellSize;
        field->ch = kCellHeight;
        rcVcopy(field->bmin, &box_.min.x);
        rcVcopy(field->bmax, &box_.max.x);
        // The arrays must be sized before they are filled, so the open cells are counted first.
        field->spanCount = int(std::ssize(areas_) - std::ranges::count(areas_, RC_NULL_AREA));
        field->cells = allocate<rcCompactCell>(areas_.size());
        field->spans = allocate<rcCompactSpan>(field->spanCount);
        field->areas = allocate<unsigned char>(field->spanCount);
        unsigned spans = 0;
        for (std::size_t cell = 0; cell < areas_.size(); ++cell) {
            // A cell holds one span or none, and its index is the number of open cells before it.
            // Spans are therefore packed in grid order.
            field->cells[cell] = {.index = spans, .count = areas_[cell] != RC_NULL_AREA};
            if (areas_[cell] != RC_NULL_AREA) {
                field->spans[spans] = {.y = kGroundLevel};
                field->areas[spans++] = areas_[cell];
            }
        }
        return field;
    }

    // The margin of the grid is never open, so every open cell has four neighbours.
    static void connect(rcCompactHeightfield& field) {
        // The order is Recast's own for directions: -x, +z, +x, -z. Connections name a layer in
        // the neighbouring cell, and with at most one span per cell that layer is 0.
        const int steps[] = {-1, field.width, 1, -field.width};
        for (const rcCompactCell& cell : std::span(field.cells, field.width * field.height))
            for (int side = 0; cell.count > 0 && side < 4; ++side)
                rcSetCon(field.spans[cell.index], side, (&cell)[steps[side]].count > 0 ? 0 : RC_NOT_CONNECTED);
    }

    // False turns off Recast's logging and timers.
    rcContext context_{false};
    Bounds box_;
    glm::ivec2 size_{0};
    // Row by row.
    std::vector<unsigned char> areas_;
};

void fill(dtNavMesh& mesh, const rcPolyMesh& polygons) {
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.walkableHeight = kHeadroom;
    source.walkableClimb = kCellHeight;
    source.cs = kCellSize;
    source.ch = kCellHeight;
    // The tree lets Detour find polygons near a point without testing each one.
    source.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, source.bmin);
    std::copy_n(polygons.bmax, 3, source.bmax);
    // Detour allocates these bytes, and the flag passes their ownership to the mesh, which frees
    // them with its tile.
    unsigned char* bytes = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&source, &bytes, &size) && dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA)),
            "its search data");
}

} // namespace

std::optional<NavMesh::Data::Spot> NavMesh::Data::nearest(Vec3 position, float reach,
                                                          const dtQueryFilter& filter) const {
    // The height of the position is ignored, so a point on a raised floor finds the polygon
    // beneath it.
    const Vec3 flat{position.x, 0, position.z};
    const Vec3 extents{reach, 1, reach};
    Spot spot;
    query->findNearestPoly(&flat.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    // The search goes by each polygon's box, which may come far closer than the polygon.
    const bool within = Bounds{flat - extents, flat + extents}.contains(spot.point);
    return spot.polygon && within ? std::optional(spot) : std::nullopt;
}

Vec3 NavMesh::Data::onGround(Vec3 point) const {
    // The highest floor under the point wins. Starting from no height rather than 0 keeps a floor
    // at -0.5 from being lifted to 0, which is left for points off every floor.
    std::optional<float> height;
    for (const Floor& floor : floors)
        if (point.x >= floor.min.x && point.x <= floor.max.x && point.z >= floor.min.y && point.z <= floor.max.y)
            height = std::max(height.value_or(floor.height), floor.height);
    return {point.x, height.value_or(0), point.z};
}

// A mesh that has not been built yet counts as none, so agents wait for it.
NavMesh* NavMesh::current() {
    return all().empty() || !all().front()->data_ ? nullptr : all().front();
}

void NavMesh::build(const std::vector<Floor>& floors, const std::vector<Bounds>& obstacles, float clearance) {
    // A mesh is built once; a second call throws, as does an empty list of floors.
    require(!floors.empty() && !data_, "its floors");
    Baker baker(floors);
    for (const Floor& floor : floors)
        baker.addFloor(floor, floor.ground == Ground::walkway ? Data::kWalkway : Data::kOtherGround);
    // Something that begins above head height, such as a beam at 2.5, can be walked under and
    // closes no cells.
    for (const Bounds& obstacle : obstacles)
        if (obstacle.min.y <= kHeadroom)
            baker.addObstacle(obstacle);

    // Filled on the side and stored in data_ last, so a build that throws leaves the mesh unbuilt
    // instead of half ready.
    const auto data = std::make_shared<Data>();
    data->floors = floors;
    data->walkways.setIncludeFlags(Data::kWalkway);
    fill(*data->mesh, *baker.bake(clearance));
    // The query and the crowd read the mesh when they start, so it must be filled first. Agents
    // use the crowd's filter 0, which is set to walkways below.
    require(dtStatusSucceed(data->query->init(data->mesh.get(), kMaxSearchNodes)) &&
                data->crowd->init(kMaxAgents, kMaxAgentRadius, data->mesh.get()),
            "its crowd");
    *data->crowd->getEditableFilter(0) = data->walkways;
    data_ = data;
}

// Needs a built mesh, as findPath does.
std::optional<Vec3> NavMesh::nearestWalkway(Vec3 position, float reach) const {
    const std::optional<Data::Spot> spot = data_->nearest(position, reach, data_->walkways);
    return spot ? std::optional(data_->onGround(spot->point)) : std::nullopt;
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) const {
    const std::optional<Data::Spot> start = data_->nearest(from, kPathEndReach, data_->anyGround);
    const std::optional<Data::Spot> end = data_->nearest(to, kPathEndReach, data_->anyGround);
    if (!start || !end)
        return {};

    std::vector<dtPolyRef> corridor(kMaxPathLength);
    int length = 0;
    data_->query->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &data_->anyGround,
                           corridor.data(), &length, kMaxPathLength);
    // Detour returns a partial path when the target cannot be reached or the buffer runs out. Only
    // a corridor that ends in the target's polygon counts as a way.
    if (length == 0 || corridor[length - 1] != end->polygon)
        return {};

    std::vector<Vec3> corners(kMaxPathLength);
    int count = 0;
    // The corridor is a chain of polygons; this pulls it tight into corner points, written as
    // packed floats straight into the vectors. They lie on the flat mesh until onGround raises
    // them.
    data_->query->findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &corners[0].x, nullptr,
                                   nullptr, &count, kMaxPathLength);
    corners.resize(count);
    for (Vec3& corner : corners)
        corner = data_->onGround(corner);
    return corners;
}

void NavMesh::onFixedUpdate() {
    // The crowd moves by the time of all the frames it skipped, so speeds stay true while agents
    // spread each move over those frames.
    if (data_ && Time::frameCount() % Data::kFramesPerSteer == 0)
        data_->crowd->update(Data::kFramesPerSteer * Time::kFrameSeconds, nullptr);
}

} // namespace platform
