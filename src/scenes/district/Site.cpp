/*
 * Places models in the district and gives their nodes a function by name or tag. Everything placed
 * passes through interpret, which sets up renderers, colliders and lamps and adds to the site's
 * lists of floors and obstacles; buildNavMesh uses those lists, so it must run after the last
 * placement. Separately, lightAtNight splits a placed model's mesh into glowing faces, which start
 * hidden, and the rest.
 */
#include "scenes/district/Site.h"

#include "core/LocationManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "world/VisibilityManager.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

constexpr float kWallHeight = 4;
// A little more than the radius of the avatar's capsule.
constexpr float kClearance = 0.5f;
// Between the first street's buildings and their yards.
constexpr float kFarTownSouth = StreetPlan::frontZ(0) + 11;
constexpr Color kLampColor = Color::hex(0xFFC062);
// Strong enough that the ground under the head takes the most light that lamps may add, as far as the painted pool.
constexpr float kLampIntensity = 2.5f;

// A marker is a unit cube, which its node's scale stretches.
Bounds boundsOf(const GameObject& marker) {
    return Bounds{Vec3(-0.5f), Vec3(0.5f)}.transformed(marker.worldMatrix());
}

void showOnlyAtNight(MeshRenderer& renderer) {
    renderer.castShadows = false;
    renderer.setEnabled(false);
}

// Copies the vertices of one kind and renumbers the indices to match. If only vertices 1 and 3 of
// four are wanted, newIndex becomes 0, 0, 1, 1, so index 1 turns into 0 and 3 into 1; the entries
// of dropped vertices are not used. Indices are filtered one by one, so a face must have all its
// corners glowing or none.
MeshData facesOf(const MeshData& all, bool glowing) {
    MeshData kept;
    std::vector<std::uint32_t> newIndex(all.vertices.size());
    const auto wanted = [glowing](const Vertex& vertex) { return (vertex.finish == Finish::glowing) == glowing; };
    kept.vertices.reserve(std::ranges::count_if(all.vertices, wanted));
    for (std::size_t index = 0; index < all.vertices.size(); ++index) {
        newIndex[index] = static_cast<std::uint32_t>(kept.vertices.size());
        if (wanted(all.vertices[index]))
            kept.vertices.push_back(all.vertices[index]);
    }
    for (const std::uint32_t index : all.indices)
        if (wanted(all.vertices[index]))
            kept.indices.push_back(newIndex[index]);
    return kept;
}

struct SplitMesh {
    MeshPtr glowing;
    MeshPtr rest;
};

// The two parts stand in for the whole, whose data is freed. Like the models, they serve every run of the engine.
const SplitMesh& splitByGlow(const MeshPtr& whole, Bounds limits) {
    // The key shares ownership of the whole mesh, so its address cannot pass to another mesh while
    // the entry exists. The limits of the first call for a mesh hold for all later ones.
    static std::map<MeshPtr, SplitMesh> splits;
    SplitMesh& split = splits[whole];
    if (!split.glowing) {
        split.glowing = std::make_shared<Mesh>([whole] { return facesOf(whole->data(), true); }, limits);
        auto buildRest = [whole, glowing = split.glowing] {
            MeshData rest = facesOf(whole->data(), false);
            // The glowing part has to build its data now, since its builder reads the same whole
            // that the next line releases.
            glowing->data();
            whole->releaseData();
            return rest;
        };
        split.rest = std::make_shared<Mesh>(std::move(buildRest), limits);
    }
    return split;
}

} // namespace

GameObject& Site::place(GameObject& parent, std::string_view model, Vec3 position, float facing,
                        const ModelArguments& arguments) {
    GameObject& object = Models::create(model, &parent, arguments);
    object.setPosition(position);
    object.setRotation(fromEuler({0, facing, 0}));
    // Comes after the move and the turn, because it reads world positions and records obstacles
    // from world matrices.
    interpret(object);
    return object;
}

// The area is in world axes but "w" and "d" are the model's own, so a quarter turn swaps them: an
// area 10 by 4 facing east asks for w 4 and d 10. The model's root needs a MeshRenderer, whose
// settings from interpret are then replaced here.
void Site::lay(GameObject& parent, std::string_view model, Area area, float facing) {
    const bool turned = facing == kFacingEast || facing == kFacingWest;
    const Vec2 size = turned ? Vec2(area.size().y, area.size().x) : area.size();
    GameObject& ground = place(parent, model, area.centre(), facing, {{"w", double{size.x}}, {"d", double{size.y}}});
    MeshRenderer& renderer = *ground.get<MeshRenderer>();
    renderer.castShadows = false;
    renderer.fadesWhenInTheWay = false;
    // Goes by the southern edge, where interpret goes by the node's position, so ground that
    // begins before the limit and reaches past it stays in the default layer.
    renderer.layer = area.min.y > kFarTownSouth ? kFarTownLayer : kDefaultLayer;
}

void Site::addWalkway(Area area) {
    floors_.push_back({area.min, area.max});
}

void Site::addWall(GameObject& parent, Area area) {
    GameObject& wall = parent.addChild("Solid");
    // Raised by half its height so that the wall stands on the ground. Place and scale are set
    // before interpret, which turns them into the recorded obstacle.
    wall.setPosition(area.centre() + kUp * (kWallHeight / 2));
    wall.setLocalScale({area.size().x, kWallHeight, area.size().y});
    interpret(wall);
}

void Site::buildNavMesh(NavMesh& mesh) const {
    mesh.build(floors_, obstacles_, kClearance);
}

// Walks the node and all its descendants. The name is tested before the lamp tag, so a node takes
// one role at most. It must run once per node, as a second pass would add components and obstacles
// again.
void Site::interpret(GameObject& node) {
    if (auto* renderer = node.get<MeshRenderer>()) {
        renderer->isStatic = true;
        renderer->fadesWhenInTheWay = true;
        // Has an upper bound as well, so what stands beyond the town's far edge keeps its layer.
        if (const float z = node.position().z; z > kFarTownSouth && z <= StreetPlan::kTown.max.y + 1)
            renderer->layer = kFarTownLayer;
        if (node.tag() == LocationManager::kNightTag)
            showOnlyAtNight(*renderer);
    }
    if (node.name() == "Solid") {
        node.add<BoxCollider>();
        obstacles_.push_back(boundsOf(node));
    } else if (node.name() == "Walkway") {
        const Bounds bounds = boundsOf(node);
        addWalkway({{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}});
    } else if (node.tag() == LocationManager::kLampTag) {
        Light& lamp = node.add<Light>();
        lamp.color = kLampColor;
        lamp.intensity = kLampIntensity;
        lamp.range = 0;
        lamp.visibleDistance = VisibilityManager::kLightsReach;
    }
    for (GameObject* child : node.childView())
        interpret(*child);
}

// Call it after place: the new child is not passed to interpret, so the layer and flags are copied
// from the day renderer as they stand. The object itself must carry that renderer.
void lightAtNight(GameObject& object, Bounds limits) {
    MeshRenderer& day = *object.get<MeshRenderer>();
    GameObject& lights = object.addChild(LocationManager::kNightTag);
    lights.setTag(LocationManager::kNightTag);
    const SplitMesh& split = splitByGlow(day.mesh, limits);
    MeshRenderer& night = lights.add<MeshRenderer>(split.glowing);
    night.layer = day.layer;
    night.isStatic = day.isStatic;
    night.fadesWhenInTheWay = day.fadesWhenInTheWay;
    showOnlyAtNight(night);
    day.mesh = split.rest;
}

} // namespace game
