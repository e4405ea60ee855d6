/*
 * Lays out a fixed shopping list that takes a life from the first books to the third company.
 * Small builders each turn a catalogue entry into an Ambition: the price is read once, while the
 * conditions are functions that look at the player's record whenever they are asked.
 * ambitionsOfALife puts them in order, and that order matters, since courses need their parents
 * and upgrades their company. Whatever is missing from the catalogues throws while the list is
 * built or is a broken precondition, as noted below.
 */
#include "player/Ambitions.h"

#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "world/BuildObject.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kBoutique = "id_d1_boutique_1";
constexpr const char* kSalon = "id_d1_beautySalon_1";
// The dearest that those two may show.
constexpr double kPriceOfALook = 300;

// Throws std::out_of_range for an id that the loaded district does not have.
const Build& building(const std::string& id) {
    return *sceneData().dict_builds.at(id)->build_data;
}

// The buildings that have a price, the cheapest first.
std::vector<std::string> byPrice(const std::function<double(const Build&)>& priceOf) {
    std::vector<std::string> ids;
    for (const auto& [id, object] : sceneData().dict_builds)
        if (priceOf(building(id)) > 0)
            ids.push_back(id);
    // Stable, so that buildings of equal price keep the order of dict_builds and the choice does
    // not waver.
    std::ranges::stable_sort(ids, {}, [&](const std::string& id) { return priceOf(building(id)); });
    return ids;
}

// Homes of another type are priced at 0, which byPrice leaves out. Throws if no home of this type
// has a price.
std::string cheapestHome(typeBuilds type) {
    return byPrice([type](const Build& home) { return home.typeBuild == type ? home.priceRealty : 0; }).at(0);
}

Ambition book(int number) {
    const std::string id = format("book_{}", number);
    return {.name = id,
            .price = DataGame::dict_Books.at(id)->price,
            .isFulfilled = [id] { return playerData().books.contains(id); },
            .pursue = [id](Player& player) { player.buyBook(id); }};
}

// A parent course must stand earlier in the list: until it is bought, at() finds no entry for it
// and throws. Once bought, it must also be done before this one is within reach.
Ambition course(int number) {
    const std::string id = format("course_{}", number);
    const Course& offer = *DataGame::dict_Courses.at(id);
    return {.name = id,
            .price = offer.price,
            .isFulfilled = [id] { return playerData().courses.contains(id); },
            .isWithinReach =
                [parent = offer.idParentCourse] { return parent.empty() || playerData().courses.at(parent)->done; },
            .pursue = [id](Player& player) { player.buyCourse(id); }};
}

// Any look that raised the counter fulfils this, even one taken before its turn came. The price is
// an upper limit, not what the look will cost.
Ambition look(const std::string& shop, int PlayerData::*counter) {
    return {.name = "a look from " + shop,
            .price = kPriceOfALook,
            .isFulfilled = [counter] { return playerData().*counter > 0; },
            .pursue = [shop](Player& player) { player.buyLook(shop); }};
}

// Nothing further is bought until the list of that number has seen the money that it asks for.
Ambition savings(int list) {
    // The list must contain a haveMoney target, since the result of the search is used without a
    // check.
    const TaskTable& targets = playerData().setsOfGoals.at(format("task_d_1_{}", list))->dict_targets;
    const auto target =
        std::ranges::find(targets, typeOfTarget::haveMoney, [](const auto& row) { return row.second->type; })->second;
    // Never within reach, so pursue may stay empty: the entry leaves the front of the queue only
    // when the target is completed.
    return {.name = format("savings for list {}", list),
            .isFulfilled = [target] { return target->completed; },
            .isWithinReach = [] { return false; }};
}

Ambition home(const std::string& id) {
    return {.name = id,
            .price = building(id).priceRealty,
            .isFulfilled = [id] { return playerData().realty.contains(id); },
            .pursue = [id](Player& player) { player.buyHome(id); }};
}

// Costs nothing, and is fulfilled by the home being absent from the record, the reverse of home().
Ambition movingOut(const std::string& id) {
    return {.name = "moving out of " + id,
            .isFulfilled = [id] { return !playerData().realty.contains(id); },
            .pursue = [id](Player& player) { player.giveUpHome(id); }};
}

// Name and price come from the first offer of this kind in the catalogue, which must have one.
Ambition furniture(typeItem kind) {
    const auto& catalogue = DataGame::dict_HomeGoods;
    const auto offer = std::ranges::find(catalogue, kind, [](const auto& row) { return row.second->typeItem; })->second;
    return {.name = offer->name,
            .price = offer->price,
            .isFulfilled =
                [kind] {
                    // The home is looked up at each call, so after a move only furniture in the
                    // new home counts.
                    return std::ranges::count(playerData().homeItems.at(Player::home()), kind, &HomeGoods::typeItem) >
                           0;
                },
            .pursue = [kind](Player& player) { player.buyHomeGoods(kind); }};
}

Ambition company(const std::string& idBuild) {
    const std::shared_ptr<Company> offer = building(idBuild).company;
    const auto isMet = [](const auto& need) {
        return GlobalFunctions::checkPointsPlayer(need.first, need.second, avatar());
    };
    // The requirements are checked against the avatar at each call, so points gained later bring
    // the company within reach.
    return {.name = offer->name,
            .price = offer->price,
            .isFulfilled = [offer] { return playerData().companies.contains(offer->id); },
            .isWithinReach = [offer, isMet] { return std::ranges::all_of(offer->requirements, isMet); },
            .pursue = [idBuild](Player& player) { player.buyCompany(idBuild); }};
}

Ambition upgrade(const std::string& idBuild, int level) {
    const std::shared_ptr<Company> owned = building(idBuild).company;
    return {.name = format("level {} of {}", level, owned->name),
            .price = owned->dict_upgrades.at(level).price,
            .isFulfilled = [owned, level] { return owned->dict_upgrades.at(level).bought; },
            .pursue = [idBuild, level](Player& player) { player.upgradeCompany(idBuild, level); }};
}

} // namespace

std::vector<Ambition> ambitionsOfALife() {
    // Buildings without a company get the price 0 and drop out. Three priced companies are needed,
    // as the indices 0 to 2 are used below.
    const std::vector<std::string> companies =
        byPrice([](const Build& place) { return place.company ? place.company->price : 0; });
    std::vector<Ambition> all;
    const auto add = [&all](std::initializer_list<Ambition> more) { all.insert(all.end(), more); };

    // Lists 5 and 6. Intellect raises the pay, so cheap novels soon pay for themselves.
    add({book(1), look(kBoutique, &PlayerData::count_looks_d1), look(kSalon, &PlayerData::count_hairstyle)});
    // The savings come last here and hold back everything below until list 6 has seen its money.
    add({book(5), book(11), book(14), book(15), savings(6)});
    // Lists 7 and 8, and the rhetoric that lowers what a job requires.
    add({course(10), course(13), book(37), book(38), book(34), book(36), course(11)});
    // Player::home() is asked while the list is being built, so it names the home held now, not
    // the apartment bought just before. Buying first means that there is a home to move into.
    add({home(cheapestHome(typeBuilds::apartment)), movingOut(Player::home())});
    add({furniture(typeItem::couch), furniture(typeItem::tv)});
    // A company at its last level gives popularity and business every day, which lists 9 to 11 need.
    add({company(companies.at(0))});
    // One entry for each level, in rising order, so a level comes up only once the one below it is
    // bought.
    for (int level = 1; level <= Company::kUpgradeLevels; ++level)
        add({upgrade(companies.at(0), level)});
    add({book(35), book(50), book(51), book(54), book(48), book(23), course(14)});
    add({home(cheapestHome(typeBuilds::house)), company(companies.at(1)), company(companies.at(2))});
    return all;
}

} // namespace game
