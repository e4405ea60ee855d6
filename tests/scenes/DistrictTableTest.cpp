/*
 * Checks the district's building table against the game's catalogues: the employers, goods and
 * goal targets they name must be met by some building, and a faulty table must be refused with the
 * line of the fault. The fixture loads both and keeps the occupied lots in two lists, one of
 * buildings and one of whole lots, which also know their street and position. The tests then ask
 * by id, by kind or by the values of one field.
 */
#include "scenes/district/DistrictTable.h"

#include "data/DataGame.h"
#include "data/OpeningHours.h"
#include "data/Records.h"
#include "platform/storage/Files.h"
#include "scenes/district/StreetPlan.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace game {
namespace {

using enum typeBuilds;

class DistrictTableTest : public EngineTest {
protected:
    DistrictTableTest() {
        DataGame::loadData();
        // Lots without a building id are left out, and both lists are filled side by side, so they
        // start with the same order and length.
        for (const Lot& lot : loadDistrictTable())
            if (!lot.building.idBuild.empty()) {
                buildings.push_back(lot.building);
                lots.push_back(lot);
            }
    }

    // The street of a building, counted from the railway, and how far along it the building stands from the station.
    std::pair<int, float> wayFromTheStation(const std::string& id) const {
        // The id must belong to a kept lot, as the search result is read directly.
        const Lot& lot = *std::ranges::find(lots, id, [](const Lot& each) { return each.building.idBuild; });
        return {lot.street, std::abs(lot.x - StreetPlan::kStationX)};
    }

    // Without a test, any building of the given kinds is enough; the test is asked only about
    // buildings of those kinds.
    bool offers(std::set<typeBuilds> types, const std::function<bool(const BuildSettings&)>& test = {}) const {
        return std::ranges::any_of(buildings, [&](const BuildSettings& each) {
            return types.contains(each.typeBuild) && (!test || test(each));
        });
    }

    const BuildSettings& building(const std::string& id) const {
        const auto found = std::ranges::find(buildings, id, &BuildSettings::idBuild);
        // A throw in the other branch keeps the expression an lvalue, so the caller gets a
        // reference into buildings and not to a copy. It holds until that list is changed.
        return found != buildings.end() ? *found : throw std::out_of_range("no building " + id);
    }

    // Gathers the distinct values of one field in ascending order, so callers take the highest
    // from rbegin and the lowest price above zero from upper_bound(0). The set is empty when no
    // building is of the given kinds, and a caller that reads an element directly needs at least
    // one.
    template <class Value>
    std::set<Value> valuesOf(Value BuildSettings::*field, std::set<typeBuilds> types) const {
        std::set<Value> values;
        for (const BuildSettings& each : buildings)
            if (types.contains(each.typeBuild))
                values.insert(each.*field);
        return values;
    }

    std::vector<BuildSettings> buildings;
    std::vector<Lot> lots;
};

TEST_F(DistrictTableTest, HasTheTutorialsPlacesAlwaysOpenToAnyone) {
    const std::pair<const char*, typeBuilds> places[] = {
        {"apartment_r_1", apartment},  {"supermarket_6", supermarket},
        {"university_1", university},  {"bar_2", bar},
        {"fitness_2", fitness},        {"fastfood_1", fastfood},
        {"restaurant_1", restaurant},  {"bowling_1", bowling},
        {"gameClub_1", gameClub},      {"boutique_1", butik},
        {"beautySalon_1", barbershop},
    };
    for (const auto& [id, type] : places) {
        SCOPED_TRACE(id);
        // The short names leave out the district's prefix: "apartment_r_1" is looked up as
        // "id_d1_apartment_r_1", the home checked after the loop.
        const BuildSettings& place = building(format("id_d1_{}", id));
        EXPECT_EQ(place.typeBuild, type);
        EXPECT_GE(place.levelBuild, 1);
        EXPECT_FALSE(OpeningHours::of(place).exist());
        EXPECT_EQ(place.facecontrolNeedCharm, 0);
        EXPECT_EQ(place.priceRealty, 0);
    }
    const BuildSettings& home = building("id_d1_apartment_r_1");
    EXPECT_TRUE(home.rent);
    EXPECT_LE(home.priceRent, 300);
    EXPECT_GE(home.maxFreeAreaM2, 12);
    for (const BuildSettings& other : buildings)
        if (other.typeBuild == apartment && other.idBuild != home.idBuild) {
            // Pairs compare by street first and by distance only on the same street, so {0, 90} is
            // nearer than {1, 5}. The comparison is strict: another apartment just as near fails.
            EXPECT_LT(wayFromTheStation(home.idBuild), wayFromTheStation(other.idBuild)) << other.idBuild;
        }
}

TEST_F(DistrictTableTest, EveryJobHasAnEmployerThatIsOpenFromTwoHoursBeforeItsShift) {
    EXPECT_EQ(DataGame::dict_Jobs.size(), 28u);
    for (const auto& [key, job] : DataGame::dict_Jobs) {
        SCOPED_TRACE(key);
        const BuildSettings& employer = building(job->idCompany);
        // An employer that is for sale must have a price above zero; one that is not for sale may
        // have any.
        EXPECT_FALSE(employer.forSale && employer.price_company <= 0);
        EXPECT_EQ(employer.id_company, job->idCompany);
        const auto [start, end] = job->workTimes;
        // A shift whose end is the smaller hour runs past midnight, so a day is added to the end.
        // A shift from 22 to 6, for example, is checked at the hours 20 to 30, and openAt is then
        // asked about minutes up to 1800, beyond the 1440 of one day.
        for (int hour = start - 2; hour <= end + (end < start ? 24 : 0); ++hour)
            EXPECT_TRUE(OpeningHours::of(employer).openAt(static_cast<float>(hour) * 60)) << hour;
    }
}

TEST_F(DistrictTableTest, OtherCompaniesAreThoseOfTheCatalogueAndNoHomeIsBothRentedAndSold) {
    std::set<std::string> seen;
    for (const BuildSettings& each : buildings) {
        SCOPED_TRACE(each.idBuild);
        // insert tells whether the id was new, so two buildings with the same company fail here,
        // while buildings without a company may repeat.
        EXPECT_TRUE(each.id_company.empty() || seen.insert(each.id_company).second);
        EXPECT_FALSE(each.rent && each.priceRealty > 0);
        // A company that bears its building's own id needs no row in the catalogue; any other must
        // be listed there under the same name.
        if (!each.id_company.empty() && each.id_company != each.idBuild) {
            const auto company = findRow(DataGame::dict_Companies, each.id_company);
            // Ends the test when the row is absent, because the next line reads through it.
            ASSERT_TRUE(company);
            EXPECT_EQ(each.name_company, company->name);
        }
    }
}

TEST_F(DistrictTableTest, EverythingInTheCatalogueIsOnOfferSomewhere) {
    // Ends the test if a kind is absent. Each call of topLevel below passes at least one kind from
    // this list, so its set has a last element to read.
    for (const typeBuilds type : {hotel, supermarket, fastfood, cafe, gasStation, bar, nightClub, bookstore, fitness,
                                  hospital, gameClub, museum, theatre, iceRink, bowling, cinema, aquaPark, casino})
        ASSERT_FALSE(valuesOf(&BuildSettings::levelBuild, {type}).empty()) << enumName(type);

    const auto topLevel = [this](std::set<typeBuilds> types) {
        return *valuesOf(&BuildSettings::levelBuild, std::move(types)).rbegin();
    };
    EXPECT_GE(topLevel({hotel}), 5);
    // A dish is within reach when the best cafe or restaurant has at least its level. Comparing
    // with the highest level is enough, as one such place will do.
    for (const auto& [key, dish] : DataGame::dict_Food)
        EXPECT_GE(topLevel({cafe, restaurant}), dish->levelBuild) << key;
    for (const auto& [key, drink] : DataGame::dict_Alco)
        EXPECT_GE(topLevel({bar, nightClub}), drink->levelBuild) << key;
    for (const auto& [key, car] : DataGame::dict_Cars)
        EXPECT_TRUE(valuesOf(&BuildSettings::statusRealty, {carDealirship}).contains(car->status)) << key;
    // The match is exact: a missing level fails, and so does one outside 1 to 5.
    EXPECT_THAT(valuesOf(&BuildSettings::levelBuild, {butik}), testing::ElementsAre(1, 2, 3, 4, 5));

    int allGoods = 0;
    for (const auto& [key, goods] : DataGame::dict_HomeGoods)
        allGoods += goods->areaM2;
    // The largest house must have room for one of each item at the same time, so the areas are
    // added up and not compared one by one.
    EXPECT_GE(*valuesOf(&BuildSettings::maxFreeAreaM2, {house}).rbegin(), allGoods);
}

// By the time a list asks for a purchase, the player has the job, and the points, that the lists before it lead to.
TEST_F(DistrictTableTest, WhatTheGoalListsAskToBuyIsWithinReach) {
    const auto wages = [](int days, const char* job) { return days * DataGame::dict_Jobs.at(job)->profitDay; };
    // upper_bound(0) passes over the homes with price 0, which are not for sale: from {0, 500,
    // 900} it gives 500. The cheapest home must cost no more than 60 days of this job's pay.
    EXPECT_LE(*valuesOf(&BuildSettings::priceRealty, {apartment}).upper_bound(0), wages(60, "job_13"));
    EXPECT_LE(*valuesOf(&BuildSettings::priceRealty, {house}).upper_bound(0), wages(100, "job_10"));

    int businessFromCourses = 0;
    // Adds up the business points of all courses of level 2 or lower, so the limit below takes it
    // that the player has completed every one of them.
    for (const auto& [key, course] : DataGame::dict_Courses)
        if (course->level <= 2 && course->dict_improvements.contains("points_business"))
            businessFromCourses += course->dict_improvements.at("points_business");
    // Changes the fixture's own list. GoogleTest builds a new fixture for each test, so the others
    // still see all buildings.
    std::erase_if(buildings, [](const BuildSettings& each) { return !each.forSale; });
    std::ranges::sort(buildings, {}, &BuildSettings::price_company);
    double threeCompanies = 0;
    // After the sort these are the three cheapest companies. at throws when fewer than three are
    // for sale, which fails the test.
    for (const BuildSettings& company : {buildings.at(0), buildings.at(1), buildings.at(2)}) {
        threeCompanies += company.price_company;
        EXPECT_EQ(company.type_req_1, TypePoints::points_business);
        EXPECT_LE(company.count_req_1, businessFromCourses);
    }
    EXPECT_LE(threeCompanies, wages(150, "job_11"));
}

// Each target of every goal list names something that some building of the district sells or does. Furniture is
// ordered at the door of a home.
TEST_F(DistrictTableTest, EveryGoalListCanBeMetHere) {
    using enum typeOfTarget;
    const auto forSale = [](const BuildSettings& each) { return each.priceRealty > 0 && !each.rent; };
    const auto forRent = [](const BuildSettings& each) { return each.rent && each.priceRent > 0; };
    const auto company = [](const BuildSettings& each) { return each.forSale && each.price_company > 0; };
    // Each entry is a question that is asked only when a goal list holds that target, so an entry
    // no list uses is never checked.
    const std::map<typeOfTarget, std::function<bool()>> places = {
        {rentApartment, [&] { return offers({apartment}, forRent); }},
        {buyApartments, [&] { return offers({apartment}, forSale); }},
        {buyHouses, [&] { return offers({house}, forSale); }},
        {buy_refrigerator,
         [&] {
             return offers({apartment, house}, forRent);
         }},
        {buy_tv,
         [&] {
             return offers({apartment, house}, forRent);
         }},
        {buy_couch,
         [&] {
             return offers({apartment, house}, forRent);
         }},
        {buy_groceries_buns, [&] { return offers({supermarket}); }},
        {buy_groceries_chicken, [&] { return offers({supermarket}); }},
        {buy_groceries_fries, [&] { return offers({supermarket}); }},
        {buy_groceries_juice, [&] { return offers({supermarket}); }},
        {completeCources_level_1, [&] { return offers({university}); }},
        {completeCources_level_2, [&] { return offers({university}); }},
        {readBooks, [&] { return offers({bookstore}); }},
        {buyLooks, [&] { return offers({butik}); }},
        {changeHairstyle, [&] { return offers({barbershop}); }},
        {points_cooking,
         [&] {
             return offers({apartment, house});
         }},
        {points_charm, [&] { return offers({fitness}); }},
        {points_popularity,
         [&] {
             return offers({apartment, house}, forSale);
         }},
        {upgradeCompany_level_5, [&] { return std::ranges::any_of(buildings, company); }},
    };
    // Found, kept and paid by the jobs, or learnt on the way.
    const std::set<typeOfTarget> byWork = {getJob,           getJobProfit,    workDays,
                                           salaryIncrease,   haveMoney,       points_any_career,
                                           points_intellect, points_rhetoric, points_business};

    // Without a fixed count, an empty or shortened catalogue would pass, as the loops below would
    // have nothing to check.
    ASSERT_EQ(DataGame::dict_SetOfGoals.size(), 11u);
    for (const auto& [id, list] : DataGame::dict_SetOfGoals)
        for (const auto& [number, target] : list->dict_targets) {
            SCOPED_TRACE(format("{} {}", id, enumName(target->type)));
            // Companies are counted and not just found: a target of 3 needs three of them for
            // sale. A kind of target that is in neither places nor byWork fails, so a new kind has
            // to be entered in one of the two.
            if (target->type == buyCompanies)
                EXPECT_GE(std::ranges::count_if(buildings, company), target->count_actions);
            else if (places.contains(target->type))
                EXPECT_TRUE(places.at(target->type)());
            else
                EXPECT_TRUE(byWork.contains(target->type)) << "nothing in the district is known to meet it";
        }
}

TEST_F(DistrictTableTest, AFaultIsReportedWithItsLine) {
    const std::string table = Files::read(Files::assetPath("district/buildings.txt"));
    // Counts the line breaks before the first "city_usedCars" to get the line that the messages
    // must name: 40 breaks before it give "table:41: ".
    const std::string_view before = std::string_view(table).substr(0, table.find("city_usedCars"));
    const auto place = format("table:{}: ", std::ranges::count(before, '\n') + 1);
    // Each row holds a text to replace, its faulty replacement and a part of the expected
    // complaint. In the last one, 39 is just one more than the 38 m still free.
    const std::array<const char*, 3> faults[] = {
        {"city_usedCars", "city_nothing", "no model"},
        {"id_d1_carDealership_1", "id_d1_gasStation_1", "is taken"},
        {"carDealirship", "garage", "not a known kind"},
        {"9-20", "9-25", "from 0 to 24"},
        {"9-20", "9", "not two values"},
        {"business 65", "business lots", "not a whole number"},
        {"16    | city_usedCars", "39 | city_usedCars", "38 m left"},
    };
    // The replacement is made throughout the table, yet the message must start with that one line,
    // so a row is only usable if its text brings no complaint on an earlier line.
    for (const auto& [from, to, complaint] : faults)
        EXPECT_THAT([&] { parseDistrictTable(replaceAll(table, from, to), "table"); },
                    testing::ThrowsMessage<FileError>(
                        testing::AllOf(testing::StartsWith(place), testing::HasSubstr(complaint))));
    // Cutting the table off at its last street heading must be refused as well, so a shortened
    // table is not taken for a smaller district.
    EXPECT_THROW(parseDistrictTable(table.substr(0, table.rfind("# street")), "table"), FileError);
}

} // namespace
} // namespace game
