/*
 * Turns the scene's renderers into draw items that point at meshes on the graphics card. `update`
 * must run first in a frame: it counts the frame, drops what has long gone unseen, notes the
 * canvases and splits the mesh renderers into static batches and moving ones. Rigid items then
 * share one uploaded mesh per model, while a character's parts are merged into one skinned mesh
 * per skeleton. The items hold plain pointers into these caches, so they last no longer than the
 * cached entries.
 */
#include "platform/render/Drawables.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

// About ten seconds at 60 frames a second.
constexpr int kFramesToKeepUnseen = 600;
// How far a pose may reach out of the modelled one, as a share of its height.
constexpr float kPoseReach = 0.3f;
// In a character's own units: room for the largest, in any pose.
const Bounds kAnyCharacter{{-2, -1, -2}, {2, 3, 2}};
// How far particles fly from their system, in its own units.
constexpr float kParticleReach = 8;

// A character 1.8 high gets 1.8 * 0.3 = 0.54 more on every side. An empty box is returned as it
// is, since it has no height to go by.
Bounds posedBounds(const std::vector<Piece>& parts) {
    Bounds box;
    for (const Piece& part : parts)
        box.include(part.bounds());
    if (box.empty())
        return box;
    const float reach = box.size().y * kPoseReach;
    return {box.min - reach, box.max + reach};
}

} // namespace

void Drawables::update() {
    ++frame_;
    // These were merged in the frame before, so whoever shared them has had its turn.
    for (const MeshPtr& mesh : std::exchange(merged_, {}))
        mesh->releaseData();
    meshes_.dropDead([this](const Uploaded& mesh) { return frame_ - mesh.lastDrawn > kFramesToKeepUnseen; });
    std::erase_if(characters_, [this](const auto& entry) {
        return !entry.second.skeleton || frame_ - entry.second.lastDrawn > kFramesToKeepUnseen;
    });

    canvases_.clear();
    for (const Canvas* canvas : Canvas::all())
        canvases_.push_back(&canvas->object());
    // `belongsToInterface` does a binary search by address, so this must come before the loop
    // below calls it.
    std::ranges::sort(canvases_);

    std::vector<const MeshRenderer*> still;
    movingRenderers_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::all())
        if (renderer->mesh && !belongsToInterface(renderer->object()))
            (renderer->isStatic ? still : movingRenderers_).push_back(renderer);
    batches_.update(still);
}

// True when the object itself or one of its ancestors carries a canvas.
bool Drawables::belongsToInterface(const GameObject& object) const {
    for (const GameObject* above = &object; above; above = above->parent())
        if (std::ranges::binary_search(canvases_, above))
            return true;
    return false;
}

std::vector<DrawItem> Drawables::moving(Layers layers, const std::function<bool(const Bounds&)>& wanted) {
    struct Body {
        std::vector<Piece> parts;
        bool castShadows = false;
        bool receiveShadows = false;
    };
    // Parts are grouped by the skeleton above them, because they are drawn as one mesh; a part
    // without one is skipped.
    std::map<Skeleton*, Body> bodies;
    for (const SkinnedMeshRenderer* part : SkinnedMeshRenderer::all()) {
        if (!part->mesh || !(part->layer & layers) || belongsToInterface(part->object()))
            continue;
        if (Skeleton* skeleton = part->object().getInParents<Skeleton>()) {
            Body& body = bodies[skeleton];
            // The matrix is that of the skeleton's object, not of the part's own.
            body.parts.push_back({part->mesh, skeleton->object().worldMatrix(), part->material, skeleton});
            // One part that casts or receives shadows makes the whole character do so.
            body.castShadows |= part->castShadows;
            body.receiveShadows |= part->receiveShadows;
        }
    }

    std::vector<DrawItem> items;
    for (auto& [skeleton, body] : bodies) {
        // The exact bounds are known only once the meshes have been built.
        if (!wanted(kAnyCharacter.transformed(body.parts.front().matrix)) || !wanted(posedBounds(body.parts)))
            continue;
        // Posing places what the bones carry, so it comes before the rigid meshes.
        skeleton->pose();
        DrawItem& item = items.emplace_back(characterItem(std::move(body.parts)));
        item.castShadows = body.castShadows;
        item.receiveShadows = body.receiveShadows;
    }
    for (const MeshRenderer* renderer : movingRenderers_) {
        // Here the renderer's own bounds are exact, so one question to `wanted` is enough.
        const Piece piece{renderer->mesh, renderer->object().worldMatrix(), renderer->material};
        if (!(renderer->layer & layers) || !wanted(piece.bounds()))
            continue;
        DrawItem& item = items.emplace_back(rigidItem(piece));
        item.castShadows = renderer->castShadows;
        item.receiveShadows = renderer->receiveShadows;
        item.fadesWhenInTheWay = renderer->fadesWhenInTheWay;
    }
    return items;
}

std::vector<const ParticleSystem*> Drawables::particleSystems(const Frustum& frustum, Layers layers) const {
    const Bounds reach{Vec3(-kParticleReach), Vec3(kParticleReach)};
    std::vector<const ParticleSystem*> systems;
    for (const ParticleSystem* system : ParticleSystem::all())
        if (system->layer & layers && frustum.touches(reach.transformed(system->object().worldMatrix())) &&
            !belongsToInterface(system->object()))
            systems.push_back(system);
    return systems;
}

// Takes neither layers nor a test of bounds, and does not leave out what belongs to the interface,
// so it also serves models shown there.
std::vector<DrawItem> Drawables::model(const GameObject& root, const Mat4& placement) {
    std::vector<DrawItem> items;
    std::map<Skeleton*, std::vector<Piece>> bodies;
    for (const Piece& piece : piecesBelow(root, placement)) {
        if (piece.skeleton)
            bodies[piece.skeleton].push_back(piece);
        else
            items.push_back(rigidItem(piece));
    }
    for (auto& [skeleton, parts] : bodies)
        items.push_back(characterItem(std::move(parts)));
    return items;
}

const GpuMesh& Drawables::uploaded(const MeshPtr& mesh) {
    const Piece asModelled{mesh};
    // Asked before `get`, which makes the entry when it is missing: only a fresh upload is
    // followed by letting the data go.
    const bool known = meshes_.has(mesh);
    Uploaded& onCard = meshes_.get(mesh, std::span(&asModelled, 1), false);
    // Being asked for counts as being drawn, and puts off the removal in `update`.
    onCard.lastDrawn = frame_;
    if (!known)
        mesh->releaseData();
    return onCard.mesh;
}

DrawItem Drawables::rigidItem(const Piece& piece) {
    // Without a simpler caster the item's pointer stays null.
    const MeshPtr& caster = piece.mesh->caster();
    return {.mesh = &uploaded(piece.mesh),
            .caster = caster ? &uploaded(caster) : nullptr,
            .matrix = piece.matrix,
            .bounds = piece.bounds(),
            .material = piece.material};
}

// Finds or builds the merged mesh for one skeleton. `parts` must not be empty, as the first one
// gives the matrix and the skeleton.
DrawItem Drawables::characterItem(std::vector<Piece> parts) {
    DrawItem item{.matrix = parts.front().matrix, .bounds = posedBounds(parts), .skeleton = parts.front().skeleton};
    // The matrix and bounds have been taken above. With the parts' own matrices neutral, the
    // merged mesh stays in the skeleton's space and a character that merely moves does not look
    // changed to the comparison below.
    for (Piece& part : parts)
        part.matrix = Mat4(1);

    Character& character = characters_[item.skeleton];
    // The order of the parts may differ from frame to frame without a rebuild; adding, removing or
    // swapping one does cause it.
    if (!std::ranges::is_permutation(character.parts, parts)) {
        character.mesh = std::make_unique<GpuMesh>(parts, true);
        // Otherwise the caster of the former parts would live on when none of the new ones has
        // any.
        character.caster.reset();
        if (std::ranges::any_of(parts, [](const Piece& part) { return part.mesh->caster() != nullptr; })) {
            std::vector<Piece> casters = parts;
            // A part without a caster stands in with its full mesh, so that the shadow has no
            // hole.
            for (Piece& part : casters)
                part.mesh = part.mesh->caster() ? part.mesh->caster() : part.mesh;
            character.caster = std::make_unique<GpuMesh>(casters, true);
            std::ranges::transform(casters, std::back_inserter(merged_), &Piece::mesh);
        }
        // The data is not let go at once: another character in this frame may still have to merge
        // the same mesh.
        std::ranges::transform(parts, std::back_inserter(merged_), &Piece::mesh);
        character.parts = std::move(parts);
    }
    // Set anew each time, since a new skeleton may have the address of a dead one whose entry is
    // still here.
    character.skeleton = item.skeleton;
    character.lastDrawn = frame_;
    item.mesh = character.mesh.get();
    item.caster = character.caster.get();
    return item;
}

} // namespace platform
