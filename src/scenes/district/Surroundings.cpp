/*
 * Closes the town off and fills the view beyond it. Walls, woods, quay, townhouses and skyline go
 * through the site, so this has to run before the site builds its navigation mesh. Boats and
 * clouds are made straight from their models and are moved by components of their own. The pieces
 * share one root object.
 */
#include "platform/render/MeshRenderer.h"
#include "scenes/district/CityView.h"
#include "scenes/district/Pieces.h"
#include "world/PropMovementScript.h"
#include "world/RotateSky.h"

namespace game {
namespace {

using namespace StreetPlan;

constexpr float kWallThickness = 4;
// The railings and the hedge stand on the town's edge.
constexpr float kWallInset = 0.3f;
constexpr float kSkyDegreesPerSecond = 0.4f;

struct Voyage {
    const char* model;
    Vec3 from;
    Vec3 to;
    float speed;
};

// clang-format off
constexpr Voyage kVoyages[] = {
    {"city_sailingBoat", {-190, 0, -29}, { 260, 0, -34}, 2.0f},
    {"city_sailingBoat", { 128, 0,  20}, { 132, 0, 260}, 1.2f},
    {"city_ferry",       { 140, 0, 190}, { 137, 0,  -6}, 2.5f},
};
// clang-format on

void addWalls(Site& site, GameObject& root) {
    // The inner faces stand at -111.7 and 111.7 in x, and at -11.7 and 177.7 in z, so the last
    // street's lots are inside. The four walls overlap at the corners and leave no gap there.
    const Vec2 min = kTown.min + kWallInset;
    const Vec2 max = kBackOfTown - kWallInset;
    const Area outer{min - kWallThickness, max + kWallThickness};
    site.addWall(root, {outer.min, {outer.max.x, min.y}});
    site.addWall(root, {{outer.min.x, max.y}, outer.max});
    site.addWall(root, {outer.min, {min.x, outer.max.y}});
    site.addWall(root, {{max.x, outer.min.y}, outer.max});
}

void addEdges(Site& site, GameObject& root) {
    site.lay(root, "city_landscape", kTown);
    for (int street = 0; street < kStreets; ++street) {
        // The number of streets serves merely as a number of pieces here: five of 34 each, which
        // don't line up with the streets.
        const float length = kTown.size().y / kStreets;
        const float z = kTown.min.y + (static_cast<float>(street) + 0.5f) * length;
        site.place(root, "city_woodEdge", {kTown.min.x, 0, z}, kFacingEast, {{"w", double{length}}});
        site.place(root, "city_quay", {kTown.max.x, 0, z}, kFacingWest, {{"w", double{length}}});
    }
    for (int avenue = 0; avenue <= kBlocks; ++avenue) {
        const Vec3 position{avenueX(avenue), 0, kTown.max.y};
        // An avenue with its two pavements, 14 wide. North of the last street nothing is paved
        // there, so a townhouse and a wall close the gap between the blocks of lots.
        constexpr float kWidth = kAvenuePitch - kBlockWidth;
        site.addWall(
            root, {{position.x - kWidth / 2, position.z - 2 * kWallInset}, {position.x + kWidth / 2, kBackOfTown.y}});
        const ModelArguments arguments{{"w", double{kWidth}}, {"seed", avenue}};
        lightAtNight(site.place(root, "city_townhouse", position, kFacingSouth, arguments));
    }
    constexpr int kSkylinePieces = 7;
    constexpr float kSkylinePiece = 60;
    // Pieces are set from the east edge westwards. They reach from x = 112 to -308, far beyond the
    // town's west edge, and leave the water in the east open.
    for (int piece = 0; piece < kSkylinePieces; ++piece) {
        const Vec3 position{kTown.max.x - (static_cast<float>(piece) + 0.5f) * kSkylinePiece, 0,
                            kTown.max.y + kLotDepth};
        const ModelArguments arguments{{"w", double{kSkylinePiece}}, {"seed", piece}};
        lightAtNight(site.place(root, "city_skyline", position, kFacingSouth, arguments));
    }
}

void addBoats(GameObject& root) {
    for (const Voyage& voyage : kVoyages) {
        GameObject& boat = Models::create(voyage.model, &root);
        boat.setPosition(voyage.from);
        // Needs the position set first, since the heading is taken from there to the target.
        boat.lookAt(voyage.to);
        auto& movement = boat.add<PropMovementScript>();
        movement.isMoving = true;
        movement.targetPosition = voyage.to;
        movement.speed = voyage.speed;
    }
}

void addSky(GameObject& root) {
    GameObject& sky = Models::create("city_clouds", &root);
    sky.setPosition(CityView::kMapCentre);
    // The clouds hang above the town and would otherwise throw their shadows on it.
    for (MeshRenderer* clouds : sky.getAllInChildren<MeshRenderer>())
        clouds->castShadows = false;
    sky.add<RotateSky>().RotateSpeed = kSkyDegreesPerSecond;
}

} // namespace

void addSurroundings(Site& site) {
    GameObject& root = GameObject::create("Surroundings");
    addWalls(site, root);
    addEdges(site, root);
    addBoats(root);
    addSky(root);
}

} // namespace game
