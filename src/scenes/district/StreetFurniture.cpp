/*
 * Lines the streets and avenues with lamps, trees, small things and parked cars.
 * addStreetFurniture runs a single Furnisher over the lots and then over the grid; the objects it
 * places outlive it in the scene. Its counters carry on from one lot or block to the next, so the
 * order of the calls decides which kind stands where. While the game runs, KerbsideParking hides
 * cars before the shops that stand too near to a taken spot.
 */
#include "core/SceneControl.h"
#include "scenes/district/Pieces.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using namespace StreetPlan;

// From the edge of the road.
constexpr float kFurnitureLine = 0.75f;
// Kept free on either side of a crossing's middle.
constexpr float kCrossingRoom = 4.5f;

// A lot this wide gets a lamp of its own.
constexpr float kWideLot = 17;

constexpr int kTreeKinds = 5;
constexpr int kCarKinds = 12;
// The bench is listed twice, so it makes up two of every seven things.
constexpr std::array kSmallThings{"city_bench", "city_hydrant", "city_bikeRack", "city_planter",
                                  "city_bench", "city_bin",     "city_postBox"};

// On the parent of the cars before the shops: they make room for the player's own cars, which park at the same kerb.
class KerbsideParking final : public Component {
public:
    void onUpdate() override {
        constexpr float kCarRoom = 5;
        if (!hasAvatar())
            return;
        std::vector<Vec3> taken;
        for (const Ref<GameObject>& spot : hub().list_carPoints)
            if (spot->childCount() > 0)
                taken.push_back(spot->position());
        // Spots are gathered in the order of the hub's list, so an unchanged kerb gives an equal
        // list and the cars are left alone.
        if (taken == taken_)
            return;
        taken_ = std::move(taken);
        // This also brings cars back: once a spot is free again it is no longer in the list, and
        // with an empty list none_of holds for every car.
        for (GameObject* car : object().children())
            car->setActive(std::ranges::none_of(
                taken_, [car](Vec3 spot) { return glm::distance(spot, car->position()) < kCarRoom; }));
    }

private:
    std::vector<Vec3> taken_;
};

class Furnisher {
public:
    explicit Furnisher(Site& site)
        : site_(site), root_(GameObject::create("StreetFurniture")), nearKerb_(root_.addChild("NearKerb")) {
        nearKerb_.add<KerbsideParking>();
    }

    // Lamps and trees take turns between the lots, where they hide no shop window.
    void front(const Lot& lot) {
        const float z = streetZ(lot.street) + kHalfRoad + kFurnitureLine;
        const float west = lot.x - lot.width / 2;
        // The block's first lot must start at exactly blockWest, as the floats are compared for
        // equality. It sets the lamps at both ends of the block and lets a tree come first in the
        // gaps that follow.
        if (west == blockWest(lot.block)) {
            lampIsNext_ = false;
            lamp({west + kFurnitureLine, 0, z}, kFacingSouth);
            lamp({west + kBlockWidth - kFurnitureLine, 0, z}, kFacingSouth);
        } else if (clearOfCrossing(west)) {
            // A gap at the crossing is skipped without using up a turn.
            lampIsNext_ ? lamp({west, 0, z}, kFacingSouth) : tree({west, 0, z});
            lampIsNext_ = !lampIsNext_;
        }
        // A lot of width 20 at x = 0 would have its lamp at -5, just 2 from the crossing at -7, so
        // it gets none; its small thing at 5 stays.
        if (const float x = lot.x - lot.width / 4; lot.width >= kWideLot && clearOfCrossing(x))
            lamp({x, 0, z}, kFacingSouth);
        const float x = lot.x + lot.width / 4;
        if (clearOfCrossing(x))
            site_.place(root_, kSmallThings[things_++ % kSmallThings.size()], {x, 0, z});
    }

    void kerbside(int street, int block) {
        constexpr float kBay = 7;
        const float z = streetZ(street);
        for (float along = kBay; along < kBlockWidth; along += kBay) {
            const float x = blockWest(block) + along;
            // Drawn before the crossing is checked, so a skipped bay still uses up its number. The
            // draws run 7, 3, 10, 6, 2, 9, 5, 1, 8, 4, 0 and repeat: of eleven, three mean a car
            // on the south side, four one before the shops, and four an empty bay.
            const int draw = ++bays_ * 7 % 11;
            if (!clearOfCrossing(x))
                continue;
            if (draw < 3)
                car(root_, {x, 0, z - kHalfRoad + kParkingLine}, kFacingEast);
            else if (draw > 6)
                car(nearKerb_, {x, 0, z + kHalfRoad - kParkingLine}, kFacingWest);
        }
        // These shares need no check: in the middle block the western lamp stands at -12.88, which
        // is 5.88 from the crossing.
        for (const float share : {0.27f, 0.73f})
            lamp({blockWest(block) + share * kBlockWidth, 0, z - kHalfRoad - kFurnitureLine}, kFacingNorth);
    }

    void avenue(int street, int avenue) {
        const float x = avenueX(avenue);
        const float z = frontZ(street) + kLotDepth / 2;
        lamp({x - kHalfRoad - kFurnitureLine, 0, z}, kFacingEast);
        for (const float along : {-5.0f, 5.0f})
            tree({x + kHalfRoad + kFurnitureLine, 0, z + along});
        car(root_, {x + kHalfRoad - kParkingLine, 0, z}, kFacingNorth);
    }

private:
    static bool clearOfCrossing(float x) { return std::abs(x - kStationX) > kCrossingRoom; }

    void lamp(Vec3 position, float facing) { site_.place(root_, "city_lamp", position, facing); }
    void tree(Vec3 position) {
        site_.place(root_, "city_streetTree", position, kFacingSouth, {{"kind", trees_++ % kTreeKinds}});
    }
    void car(GameObject& parent, Vec3 position, float facing) {
        site_.place(parent, "city_parkedCar", position, facing, {{"kind", cars_++ % kCarKinds}});
    }

    Site& site_;
    GameObject& root_;
    // Declared after root_, because members are initialised in this order and this one is a child
    // of root_.
    GameObject& nearKerb_;
    bool lampIsNext_ = false;
    std::size_t things_ = 0;
    int bays_ = 0;
    int trees_ = 0;
    int cars_ = 0;
};

} // namespace

void addStreetFurniture(Site& site, const std::vector<Lot>& lots) {
    Furnisher furnisher(site);
    for (const Lot& lot : lots)
        furnisher.front(lot);
    for (int street = 0; street < kStreets; ++street) {
        for (int block = 0; block < kBlocks; ++block)
            furnisher.kerbside(street, block);
        // No avenue runs north of the last street.
        for (int avenue = 0; avenue <= kBlocks && street + 1 < kStreets; ++avenue)
            furnisher.avenue(street, avenue);
    }
}

} // namespace game
