/*
 * Hands out the district's construction as an ordered list of steps. The closures share one Site
 * and one lot table through shared pointers, so both live as long as a step still holds them. Each
 * step relies on what earlier ones left there.
 */
#include "scenes/district/DistrictScene.h"

#include "core/LocationManager.h"
#include "platform/physics/Terrain.h"
#include "scenes/district/Pieces.h"

namespace game {
namespace {

void addManager(Site& site) {
    GameObject& ground = GameObject::create("Terrain");
    GameObject::create("Humans");
    // Last in the scene, so that the buildings have started when it creates the avatar.
    auto& manager = GameObject::create("LocationManager").add<LocationManager>();
    // The railway also places models through the site, so it has to come before the nav mesh,
    // which is built from the floors and obstacles gathered so far.
    manager.terrain_ = ground.add<Terrain>();
    addRailway(site, manager);
    site.buildNavMesh(ground.add<NavMesh>());
}

} // namespace

Scenes::Steps districtSteps() {
    const auto site = std::make_shared<Site>();
    const auto lots = std::make_shared<std::vector<Lot>>();
    // The lot table is empty until the first step fills it; the later closures hold the pointer,
    // not a copy of the rows.
    return {
        [lots] { *lots = loadDistrictTable(); }, [site] { addStreets(*site); },
        [site, lots] { addLots(*site, *lots); }, [site, lots] { addStreetFurniture(*site, *lots); },
        [site] { addSurroundings(*site); },      addWalkPoints,
        [lots] { addTownPlan(*lots); },          [site] { addManager(*site); },
    };
}

} // namespace game
