/*
 * Lays roads, junctions, crossings and pavements over the grid, and sets out the points that the
 * crowd walks between. Paver works in world rectangles taken from StreetPlan, and hands them to
 * the site twice where people may walk: once as a model and once as a walkway. Roads and junctions
 * are laid as models alone, so the crossings are what joins the pavements on either side of a
 * road. addWalkPoints doesn't need the site; it makes its own parent object, which also carries
 * the Usher.
 */
#include "scenes/district/Pieces.h"
#include "scenes/district/Usher.h"

namespace game {
namespace {

using namespace StreetPlan;

constexpr int kLastStreet = kStreets - 1;

// How many walk points lie before each block. The crowd is small, so it is drawn to the streets that are used most.
// clang-format off
constexpr int kWalkPoints[kStreets][kBlocks] = {
    {2, 16, 6},
    {3, 20, 6},
    {1,  8, 1},
    {1,  2, 1},
    {0,  1, 0},
};
// clang-format on

// Paves the town, and tells the site where people may walk.
class Paver {
public:
    explicit Paver(Site& site) : site_(site), roads_(GameObject::create("Roads")) {}

    // The piece of street before a block.
    void street(int street, int block) {
        const float z = streetZ(street);
        const float west = avenueX(block) + kHalfRoad;
        const float east = avenueX(block + 1) - kHalfRoad;
        site_.lay(roads_, "city_road", {{west, z - kHalfRoad}, {east, z + kHalfRoad}});
        // As wide as the pavements beside the avenues, so that they carry on straight across the
        // street.
        for (const float x : {west, east - kPavement})
            crossing({{x, z - kHalfRoad}, {x + kPavement, z + kHalfRoad}}, kFacingNorth);
        // With three blocks this is block 1, whose street runs from -31 to 31. The station's
        // crossing, from -8.5 to -5.5, lies within it.
        if (block == kBlocks / 2)
            crossing({{kStationX - kPavement / 2, z - kHalfRoad}, {kStationX + kPavement / 2, z + kHalfRoad}},
                     kFacingNorth);
    }

    // A junction, and the piece of avenue north of it.
    void avenue(int street, int avenue) {
        const float west = avenueX(avenue) - kHalfRoad;
        const float east = avenueX(avenue) + kHalfRoad;
        const float south = streetZ(street) + kHalfRoad;
        const float north = streetZ(street + 1) - kHalfRoad;
        site_.lay(roads_, "city_junction", {{west, streetZ(street) - kHalfRoad}, {east, south}});
        if (street == kLastStreet)
            return;
        // Turned by 90 degrees, the model's own x runs along the avenue, as it runs along the road
        // in a street.
        site_.lay(roads_, "city_road", {{west, south}, {east, north}}, kFacingEast);
        // The front pavement is 6 deep, and this crossing takes the strip from 1.5 to 4.5 of it.
        // The one at the north end fills the whole depth of the back pavement, which is 3.
        crossing({{west, south + kPavement / 2}, {east, south + kPavement * 1.5f}}, kFacingEast);
        crossing({{west, north - kPavement}, {east, north}}, kFacingEast);
    }

    // The pavements around a block.
    void island(int street, int block) {
        // For street 0 and block 1 the island spans x from -31 to 31 and z from 4 to 33. The front
        // strip ends at 10 and the back strip starts at 30. The side strips fill just the part
        // between, so no corner is paved twice, and the lots get no walkway here.
        const auto [min, max] = islandOf(street, block);
        const float front = frontZ(street);
        const float back = front + kLotDepth;
        pavement({min, {max.x, front}});
        pavement({{min.x, back}, max});
        for (const float x : {min.x, max.x - kPavement})
            pavement({{x, front}, {x + kPavement, back}});
        site_.lay(roads_, "city_kerb", {min, max});
    }

    // The pavements around the whole grid, in pieces short enough to be culled.
    void rim() {
        const Area grid{{kTown.min.x + kPavement, -kHalfRoad},
                        {kTown.max.x - kPavement, streetZ(kLastStreet) + kHalfRoad}};
        constexpr int kPieces = 4;
        // One step serves both directions: x cuts the south and north strips into pieces of 56, y
        // the west and east strips into pieces of 39. The corners belong to the south and north
        // strips.
        const Vec2 step = Vec2(kTown.size().x, grid.size().y) / float{kPieces};
        for (int piece = 0; piece < kPieces; ++piece) {
            const Vec2 from = Vec2(kTown.min.x, grid.min.y) + step * static_cast<float>(piece);
            pavement({{from.x, kTown.min.y}, {from.x + step.x, grid.min.y}});
            pavement({{from.x, grid.max.y}, {from.x + step.x, kTown.max.y}});
            for (const float x : {kTown.min.x, grid.max.x})
                pavement({{x, from.y}, {x + kPavement, from.y + step.y}});
        }
        site_.lay(roads_, "city_kerb", grid);
    }

private:
    void pavement(Area area) {
        site_.lay(roads_, "city_pavement", area);
        site_.addWalkway(area);
    }

    void crossing(Area area, float facing) {
        site_.lay(roads_, "city_crossing", area, facing);
        site_.addWalkway(area);
    }

    Site& site_;
    GameObject& roads_;
};

} // namespace

void addStreets(Site& site) {
    Paver paver(site);
    for (int street = 0; street < kStreets; ++street) {
        for (int avenue = 0; avenue <= kBlocks; ++avenue)
            paver.avenue(street, avenue);
        for (int block = 0; block < kBlocks; ++block) {
            paver.street(street, block);
            // An island reaches to the next street, and the last street has none. Its front
            // pavement is the north strip of the rim.
            if (street != kLastStreet)
                paver.island(street, block);
        }
    }
    paver.rim();
}

void addWalkPoints() {
    GameObject& points = GameObject::create("RoadForHumans");
    points.add<Usher>();
    for (int street = 0; street < kStreets; ++street)
        for (int block = 0; block < kBlocks; ++block) {
            const int count = kWalkPoints[street][block];
            for (int index = 0; index < count; ++index) {
                // Points stand in the middle of equal shares: two before block 0 come to 0.25 and
                // 0.75, at x = -84 and -56. A count of 0 never gets here, so nothing is divided by
                // it.
                const float share = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
                points.addChild("WalkPoint")
                    .setPosition({blockWest(block) + share * kBlockWidth, 0, walkLineZ(street)});
            }
        }
}

} // namespace game
