/*
 * Groups renderers by ground square, layer and flags, and merges each group into one mesh, built
 * when a frustum first touches it. An update regroups only if the signature of the renderers has
 * changed; collecting then hands out the groups in view, building and freeing meshes on the way.
 * Both work on one map, whose batches keep their pieces while meshes come and go, so sight lines
 * can be tested against groups never drawn. Collected items point to meshes owned by that map and
 * hold only until a regrouping or a freeing drops them.
 */
#include "platform/render/StaticBatches.h"

#include "platform/render/Hash.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <set>

namespace platform {
namespace {

constexpr float kSquareSide = 16;
constexpr double kSecondsToKeepUnseen = 30;

// Places along the segment run from 0 to 1: with a box from 2 to 4 on an axis and a segment from 0
// to 10, it enters at 0.2 and leaves at 0.4. They meet if the last entry comes no later than the
// first exit. The tiny addition keeps an axis without movement from dividing by zero.
bool crossesBox(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 step = to - from + 1e-6f;
    const Vec3 a = (box.min - from) / step;
    const Vec3 b = (box.max - from) / step;
    const Vec3 enter = glm::min(a, b);
    const Vec3 leave = glm::max(a, b);
    return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, 1.0f});
}

bool crossesFace(Vec3 a, Vec3 b, Vec3 c, Vec3 from, Vec3 to) {
    const Vec3 normal = glm::cross(b - a, c - a);
    // Both ends on one side, an end on the plane and a face without area all count as a miss.
    if (glm::dot(normal, from - a) * glm::dot(normal, to - a) >= 0)
        return false;
    const auto passesLeftOf = [&](Vec3 p, Vec3 q) { return glm::dot(glm::cross(p - from, q - from), to - from) > 0; };
    // A segment through the inside has all three edges turning the same way around it, whichever
    // way the face is wound.
    const bool side = passesLeftOf(a, b);
    return side == passesLeftOf(b, c) && side == passesLeftOf(c, a);
}

bool crossesPiece(const Piece& piece, Vec3 worldFrom, Vec3 worldTo) {
    // Moving two points into the mesh's space spares moving its vertices out; the matrix must be
    // invertible.
    const Mat4 inverse = glm::inverse(piece.matrix);
    const Vec3 from = inverse * Vec4(worldFrom, 1);
    const Vec3 to = inverse * Vec4(worldTo, 1);
    if (!crossesBox(piece.mesh->bounds(), from, to))
        return false;
    const MeshData& data = piece.mesh->data();
    const auto corner = [&data](std::size_t index) { return data.vertices[data.indices[index]].position; };
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3)
        if (crossesFace(corner(i), corner(i + 1), corner(i + 2), from, to))
            return true;
    return false;
}

} // namespace

void StaticBatches::update(std::span<const MeshRenderer* const> renderers) {
    std::size_t signature = 0;
    shadowSignature_ = 0;
    for (const MeshRenderer* renderer : renderers) {
        const std::size_t own = hashBytes(0, renderer->entityId(), renderer->mesh.get());
        // A sum does not depend on the order of the renderers. Only entity and mesh enter the
        // hash; matrices and materials are read when regrouping.
        signature += own;
        shadowSignature_ += renderer->castShadows ? own : 0;
    }
    if (std::exchange(signature_, signature) != signature)
        regroup({renderers.begin(), renderers.end()});
}

void StaticBatches::regroup(std::vector<const MeshRenderer*> renderers) {
    // Pieces are compared in sequence below, so a fixed order lets an unchanged batch keep its
    // mesh.
    std::ranges::sort(renderers, {}, [](const MeshRenderer* renderer) { return renderer->entityId().slot; });
    std::map<Key, Batch> batches;
    for (const MeshRenderer* renderer : renderers) {
        Piece piece{renderer->mesh, renderer->object().worldMatrix(), renderer->material};
        const Bounds bounds = piece.bounds();
        if (bounds.empty())
            continue;
        // Height is left out of the key: a centre at (20, 5, -3) falls into column 1, row -1. A
        // piece may stick out of its square, so culling goes by the bounds of the batch.
        const glm::ivec3 square = glm::floor(bounds.center() / kSquareSide);
        Batch& batch = batches[{square.x, square.z, renderer->layer, renderer->castShadows, renderer->receiveShadows,
                                renderer->fadesWhenInTheWay}];
        batch.pieces.push_back(std::move(piece));
        batch.bounds.include(bounds);
    }
    std::set<const Mesh*> kept;
    for (auto& [key, batch] : batches) {
        if (const auto old = batches_.find(key); old != batches_.end() && old->second.pieces == batch.pieces) {
            batch.mesh = std::move(old->second.mesh);
            batch.lastSeen = old->second.lastSeen;
        }
        for (const Piece& piece : batch.pieces)
            kept.insert(piece.mesh.get());
    }
    // The models share their meshes, which outlive the renderers: those of renderers gone, as with a street left
    // behind, give up their data.
    for (const auto& [key, batch] : batches_)
        for (const Piece& piece : batch.pieces)
            if (!kept.contains(piece.mesh.get()))
                piece.mesh->releaseData();
    // The old batches had to last until here, as their pieces tell which data to release; meshes
    // not moved over go with them.
    batches_ = std::move(batches);
}

std::vector<DrawItem> StaticBatches::collect(const Frustum& frustum, Layers layers) {
    std::vector<DrawItem> items;
    bool grown = false;
    for (auto& [key, batch] : batches_) {
        if (!(key.layer & layers) || !frustum.touches(batch.bounds))
            continue;
        batch.lastSeen = Time::now();
        if (!batch.mesh) {
            grown = true;
            batch.mesh = std::make_unique<GpuMesh>(batch.pieces, false);
            // Built meshes know their bounds exactly.
            batch.bounds = {};
            for (const Piece& piece : batch.pieces)
                batch.bounds.include(piece.bounds());
        }
        items.push_back({.mesh = batch.mesh.get(),
                         .bounds = batch.bounds,
                         .castShadows = key.castShadows,
                         .receiveShadows = key.receiveShadows,
                         .fadesWhenInTheWay = key.fadesWhenInTheWay});
    }
    // What was collected above has just been stamped as seen, so its meshes stay and the items
    // keep pointing to them.
    if (grown)
        freeLongUnseen();
    return items;
}

void StaticBatches::freeLongUnseen() {
    for (auto& [key, batch] : batches_) {
        // A batch last seen at 10 seconds goes with the first new mesh built from 40 on. Its
        // pieces remain, so it can be built again.
        if (!batch.mesh || Time::now() - batch.lastSeen < kSecondsToKeepUnseen)
            continue;
        batch.mesh.reset();
        for (const Piece& piece : batch.pieces)
            piece.mesh->releaseData();
    }
}

// Cheap tests come first: the flag, the box of the batch, the box of each piece, and only then
// triangles.
bool StaticBatches::blocks(Vec3 from, Vec3 to) const {
    for (const auto& [key, batch] : batches_)
        if (key.fadesWhenInTheWay && crossesBox(batch.bounds, from, to) &&
            std::ranges::any_of(batch.pieces, [&](const Piece& piece) { return crossesPiece(piece, from, to); }))
            return true;
    return false;
}

} // namespace platform
