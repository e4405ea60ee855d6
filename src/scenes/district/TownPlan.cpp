/*
 * Draws the flat plan of the town that is seen on the map layer, as a single mesh. layOutPlan
 * picks a small mesh and a place for the land, the blocks and the lots, and join merges them.
 * mapColorOf gives the lots their colours and is open to other code, so that both can agree.
 */
#include "scenes/district/TownPlan.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/district/Pieces.h"

namespace game {
namespace {

using namespace StreetPlan;

struct Patch {
    MeshPtr mesh;
    Vec3 position;
};

std::vector<Patch> layOutPlan(const std::vector<Lot>& lots) {
    std::vector<Patch> plan;
    const auto draw = [&plan](std::string_view model, Vec3 position, const ModelArguments& arguments) {
        plan.push_back({Models::mesh(model, arguments), position});
    };
    const auto cover = [&draw](std::string_view model, Area area) {
        draw(model, area.centre(), {{"w", double{area.size().x}}, {"d", double{area.size().y}}});
    };
    cover("city_mapLand", kTown);
    // The last street has no block north of it, but its lots are still drawn by the loop below.
    for (int street = 0; street + 1 < kStreets; ++street)
        for (int block = 0; block < kBlocks; ++block)
            cover("city_mapBlock", islandOf(street, block));
    for (const Lot& lot : lots) {
        const typeBuilds type = lot.building.typeBuild;
        // Unlike the patches above, a lot is placed by the middle of its front line and not by its
        // centre.
        draw("city_mapLot", {lot.x, 0, frontZ(lot.street)},
             {{"w", double{lot.width}}, {"kind", std::string(enumName(type))}, {"paint", mapColorOf(type)}});
    }
    return plan;
}

MeshData join(const std::vector<Patch>& patches) {
    MeshData joined;
    for (const Patch& patch : patches)
        joined.append(patch.mesh->data(), composeMatrix(patch.position, kNoRotation, kOne));
    return joined;
}

} // namespace

Color mapColorOf(typeBuilds type) {
    using enum typeBuilds;
    // clang-format off
    switch (type) {
    case none:                                                           return Color::hex(0xB9B2A6);
    case apartment: case house: case hotel:                              return Color::hex(0x3FAE6A);
    case fastfood: case cafe: case restaurant:                           return Color::hex(0xF58A2C);
    case supermarket: case bookstore: case butik: case barbershop:
    case carDealirship: case gasStation:                                 return Color::hex(0x2F86E6);
    case office: case districtAdministration: case university:           return Color::hex(0x4A5878);
    case hospital:                                                       return Color::hex(0xE0443A);
    // Takes in whatever isn't listed above. A type that is added later lands here without a
    // compiler warning.
    default:                                                             return Color::hex(0x9A62D8);
    }
    // clang-format on
}

void addTownPlan(const std::vector<Lot>& lots) {
    auto& plan = GameObject::create("TownPlan").add<MeshRenderer>();
    // The patches are laid out at once, so `lots` needn't live on; the joining is left to the
    // function that the mesh holds. The patches share ownership of their meshes until then.
    plan.mesh = std::make_shared<Mesh>([patches = layOutPlan(lots)] { return join(patches); });
    plan.layer = kMapLayer;
    // Keeps the colours of the plan the same by day and by night.
    plan.material.unlit = true;
    plan.castShadows = false;
    plan.receiveShadows = false;
}

} // namespace game
