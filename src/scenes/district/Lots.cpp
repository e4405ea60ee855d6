#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "scenes/district/Pieces.h"
#include "scenes/effects/Effects.h"
#include "scenes/kit/Widget.h"
#include "world/BuildObject.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using namespace StreetPlan;

// How far shop windows and steps stand out from the line of the fronts.
constexpr float kDisplayDepth = 0.7f;
// From a model's "Door" node.
constexpr Vec3 kDoorPoint{0, 0, -1.7f};
// It leaves a lane free for those who only pass by.
constexpr Vec3 kZoneSize{2.6f, 3, 1.5f};
// The plate hangs from here: under the building's own sign, and above the head of whoever stands at the door.
constexpr Vec3 kPlatePoint{0, 3.15f, -0.2f};
constexpr float kPlateDistance = 27;
constexpr TextStyle kPlateStyle{.size = 22.5f, .weight = FontWeight::bold, .horizontal = Align::center};

// The most that a model on the lot may take up, in its own space.
Bounds roomOf(const Lot& lot) {
    constexpr float kOverhang = 1.5f;
    constexpr float kHeight = 25;
    return {{-lot.width / 2 - kOverhang, 0, -kLotDepth}, {lot.width / 2 + kOverhang, kHeight, kFrontPavement}};
}

// The middle of the row of the player's cars: at the kerb, and as near the lot as the crossings allow.
Vec3 parkingBefore(const Lot& lot) {
    constexpr float kHalfRow = 1.5f * kOwnCarBay;
    constexpr float kClearOfStation = kHalfRow + kPavement / 2;
    const float west = blockWest(lot.block);
    float x = std::clamp(lot.x, west + kHalfRow, west + kBlockWidth - kHalfRow);
    if (std::abs(x - kStationX) < kClearOfStation)
        x = kStationX + std::copysign(kClearOfStation, x - kStationX);
    return {x, 0, streetZ(lot.street) + kHalfRoad - kParkingLine};
}

void addPlate(GameObject& building, Vec3 position) {
    const Widget sign = Widget::createWorldCanvas("TextBuild", building);
    sign.object().setPosition(position);
    sign.get<Canvas>().visibleDistance = kPlateDistance;
    const Widget backing = sign.addColumn("Canvas").at(Anchor::top).sprite(Theme::glass());
    backing.padding({Theme::kGap, Theme::kSmallGap / 2}).addText("TextBuild", kPlateStyle);
}

void addEntrance(GameObject& building, const GameObject& model, const BuildSettings& settings) {
    const GameObject* door = model.findDescendant("Door");
    if (!door)
        throw ModelError(format("the model {} of {} has no node \"Door\"", model.name(), settings.idBuild));
    const Vec3 doorPoint = door->position() + kDoorPoint;
    BoxCollider& zone = building.add<BoxCollider>();
    zone.isTrigger = true;
    zone.size = kZoneSize;
    zone.center = doorPoint - building.position() + kUp * (kZoneSize.y / 2);
    Effects::addOpenIndicator(building).setPosition(doorPoint);
    addPlate(building, door->position() + kPlatePoint);
    building.add<BuildObject>(settings);
}

// Closes the lot from its front, or from the model's "Front" node, to its back, and gives it a yard. A lot whose
// "Front" is at its back is open from street to street.
void enclose(Site& site, GameObject& holder, const GameObject& model, const Lot& lot, int seed) {
    const GameObject* marker = model.findDescendant("Front");
    const float front = marker ? marker->position().z : frontZ(lot.street) - kDisplayDepth;
    const float back = frontZ(lot.street) + kLotDepth;
    if (back - front < kDisplayDepth)
        return;
    site.addWall(holder, {{lot.x - lot.width / 2, front}, {lot.x + lot.width / 2, back}});
    site.place(holder, "city_yard", holder.position(), kFacingSouth, {{"w", double{lot.width}}, {"seed", seed}});
}

} // namespace

void addLots(Site& site, const std::vector<Lot>& lots) {
    GameObject& buildings = GameObject::create("LocationBuildings");
    GameObject& scenery = GameObject::create("SceneryLots");
    int seed = 0;
    for (const Lot& lot : lots) {
        const bool enterable = !lot.building.idBuild.empty();
        const bool hospital = lot.building.typeBuild == typeBuilds::hospital;
        GameObject& holder = (enterable ? buildings : scenery).addChild(hospital ? "Hospital" : "Lot_" + lot.model);
        holder.setPosition({lot.x, 0, frontZ(lot.street)});
        GameObject& model = site.place(holder, lot.model, holder.position(), kFacingSouth, {{"w", double{lot.width}}});
        lightAtNight(model, roomOf(lot));
        enclose(site, holder, model, lot, ++seed);
        if (enterable) {
            addEntrance(holder, model, lot.building);
            holder.addChild("Parking").setPosition(parkingBefore(lot));
        }
    }
}

} // namespace game
