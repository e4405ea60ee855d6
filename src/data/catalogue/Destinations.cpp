/*
 * Lists the buildings a player can choose as a destination. getBuildsInDistrict walks the children
 * of the LocationBuildings object, drops those without usable building data, and keeps a building
 * if it passes both isDestination, the rule for all lists, and matches, the rule of the requested
 * selection. The result is sorted by zone, highest first.
 */
#include "core/MyPlayer.h"
#include "data/Build.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "world/BuildObject.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

using enum typeBuilds;

bool isOneOf(const Build& build, std::initializer_list<typeBuilds> kinds) {
    return std::find(kinds.begin(), kinds.end(), build.typeBuild) != kinds.end();
}

bool worksOrOwns(const Build& build, const PlayerData& player) {
    return build.workHere(player) || build.checkMyBusiness(player);
}

bool isDestination(const Build& build, const PlayerData& player) {
    if (!build.show || (player.currentBuild && player.currentBuild->idBuild == build.idBuild))
        return false;
    // Homes are settled here: one that is neither for rent nor owned by the player stays out even
    // when the selection is kHomes.
    if (build.isHome())
        return build.rent || player.realty.contains(build.idBuild);
    return build.typeBuild != office || worksOrOwns(build, player);
}

bool matches(const Build& build, const MyPlayer& myPlayer, int typeSelection) {
    const Human* partner = myPlayer.human_dating;
    switch (typeSelection) {
    case DataGame::kWorkPlaces: return worksOrOwns(build, *myPlayer.player_data);
    case DataGame::kEatingPlaces: return isOneOf(build, {fastfood, cafe, restaurant});
    case DataGame::kDatePlace: return partner && partner->build_date && partner->build_date->idBuild == build.idBuild;
    case DataGame::kHomes: return build.isHome();
    case DataGame::kLeisurePlaces:
        return isOneOf(build, {bar, nightClub, fitness, gameClub, museum, theatre, iceRink, bowling, cinema, aquaPark,
                               casino, park});
    // An unknown selection matches nothing and gives an empty list, not a full one.
    default: return typeSelection == DataGame::kAllPlaces;
    }
}

} // namespace

std::vector<std::shared_ptr<Build>> DataGame::getBuildsInDistrict(const MyPlayer& myPlayer, int typeSelection) {
    std::vector<std::shared_ptr<Build>> builds;
    const GameObject* folder = GameObject::find("LocationBuildings");
    if (!folder)
        return builds;
    for (const GameObject* child : folder->childView()) {
        const BuildObject* object = child->get<BuildObject>();
        if (!object || object->idBuild.empty() || !object->build_data)
            continue;
        Build& build = *object->build_data;
        // Written before the filters, so the shared building data is refreshed even for buildings
        // left out of the list.
        build.nameOfPlace_sort = GlobalFunctions::locText(build.nameOfPlace);
        if (isDestination(build, *myPlayer.player_data) && matches(build, myPlayer, typeSelection))
            builds.push_back(object->build_data);
    }
    // A stable sort keeps buildings of equal zone in the order of the scene's children.
    std::stable_sort(builds.begin(), builds.end(),
                     [](const auto& a, const auto& b) { return a->numberZone > b->numberZone; });
    return builds;
}

} // namespace game
