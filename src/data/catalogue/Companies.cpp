/*
 * Turns a fixed list of buildings into Company objects that can be looked up by id. loadCompanies
 * empties DataGame::dict_Companies, then fillCompany handles one row at a time: it forms the id
 * from the row's number, lowers the list price by a common factor, decides whether the company is
 * for sale and converts the required points. The list itself stays constant, so a repeated load
 * starts again from the list prices and the factor is never applied twice.
 */
#include "data/Company.h"
#include "data/DataGame.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

using enum TypePoints;

// Scales every list price at once, so the balance of the whole table can be shifted here without
// touching the rows. Axlewright Motors is listed at 2400000 and gets a price of 1800000. A factor
// of 0 or below would not take companies off sale, because forSale looks at the list price and not
// at the result.
constexpr double kPriceFactor = 0.75;

// Rows of one name form a chain. A row without a price is not for sale.
struct CompanyRow {
    // Becomes the tail of the company id, so it has to be unique in the table and should stay with
    // its row. It is not the row's position: 4 stands after 9, and 69 is not used. Rows can
    // therefore be moved freely without changing an id, but a new row needs a number of its own.
    int number;
    // Id of the building the company belongs to, written out in full in each row. It can't be
    // composed from a district and a kind: the book shops are build_bookstore_1 and
    // d2_build_bookStore_1, with different letter case, and the third group has d3_market_1
    // without the build part. Copy such an id exactly, including its spelling, when adding or
    // changing a row.
    const char* idBuild;
    // The name is the only thing in a row that ties it to a chain; there is no separate chain key.
    // Saffron Gable, for example, joins rows 44, 81 and 82, which are neither adjacent nor of one
    // price. Renaming a chain means changing all of its rows together, to the same characters.
    const char* name;
    // Price before kPriceFactor. Enter the full amount here: a company meant to cost 750000 needs
    // 1000000 in its row. Zero marks a row that is loaded but not sold, as with number 30.
    double listPrice;
    // Pairs of a point type and the amount asked for. The rows below use two or three pairs, and
    // the ones without a price use empty braces. Bytelark Software shows how the amounts grow
    // along a chain: business, IT and intellect are 55, 40 and 15 in row 27, then 140, 100 and 35
    // in row 61, and 340, 235 and 85 in row 96.
    PointsRow requirements;
};

// clang-format off
constexpr CompanyRow kCompanies[] = {
    {1, "build_carDealirship_1", "Axlewright Motors", 2400000, {{{points_business, 65}, {points_sales, 45}, {points_rhetoric, 15}}}},
    {2, "build_bookstore_1", "Quillwander Books", 168000, {{{points_business, 15}, {points_intellect, 5}}}},
    {3, "build_homeGoods_1", "Nookwendle Home", 540000, {{{points_business, 25}, {points_design, 20}, {points_sales, 5}}}},
    {5, "build_cinema_1", "Starfold Cinema", 960000, {{{points_business, 40}, {points_popularity, 25}}}},
    {6, "build_bowling_1", "Tumblepin Lanes", 486000, {{{points_business, 25}, {points_popularity, 20}}}},
    {7, "build_fitness_1", "Heftbloom Gym", 882000, {{{points_business, 35}, {points_charm, 25}}}},
    {9, "build_fastfood_1", "Bunderbolt Grill", 216000, {{{points_business, 15}, {points_cooking, 2}}}},
    {4, "build_iceRink_1", "Frostwhirl Rink", 640000, {{{points_business, 30}, {points_popularity, 20}}}},
    {8, "build_fitness_2", "Pulsewick Fitness", 1140000, {{{points_business, 45}, {points_charm, 30}, {points_popularity, 10}}}},
    {10, "build_fastfood_2", "Crispy Comet", 252000, {{{points_business, 15}, {points_cooking, 2}}}},
    {11, "build_cafe_1", "Mellow Marmot", 192000, {{{points_business, 15}, {points_cooking, 2}}}},
    {12, "build_cafe_2", "Amberspoon", 288000, {{{points_business, 20}, {points_cooking, 2}}}},
    {13, "build_cafe_3", "Fig & Ferry", 336000, {{{points_business, 20}, {points_cooking, 2}}}},
    {14, "build_hotel_1", "Gullwhistle Inn", 1800000, {{{points_business, 55}, {points_popularity, 40}, {points_intellect, 15}}}},
    {15, "build_hotel_2", "Grand Verrault", 4200000, {{{points_business, 95}, {points_popularity, 65}, {points_rhetoric, 25}}}},
    {16, "build_bar_1", "The Heronwobble", 312000, {{{points_business, 20}, {points_rhetoric, 5}}}},
    {17, "build_bar_2", "The Ottergrog", 408000, {{{points_business, 25}, {points_popularity, 15}}}},
    {18, "build_nightClub_1", "Club Noctavia", 1560000, {{{points_business, 50}, {points_popularity, 35}, {points_charm, 15}}}},
    {19, "build_supermarket_1", "Pennywhistle Market", 102000, {{{points_business, 10}, {points_sales, 5}}}},
    {20, "build_supermarket_2", "Sproutbarrow", 132000, {{{points_business, 10}, {points_sales, 10}}}},
    {21, "build_supermarket_3", "Daily Dandelion", 156000, {{{points_business, 15}, {points_sales, 10}}}},
    {22, "build_supermarket_4", "Basket & Bell", 204000, {{{points_business, 15}, {points_sales, 10}}}},
    {23, "build_supermarket_5", "Quincemarrow", 264000, {{{points_business, 20}, {points_sales, 10}}}},
    {24, "build_butik_1", "Wrenaveau", 372000, {{{points_business, 20}, {points_design, 15}}}},
    {25, "build_butik_2", "Maison Ondrelle", 600000, {{{points_business, 30}, {points_design, 20}, {points_charm, 5}}}},
    {26, "build_office_1", "Norrowquay Trading", 1320000, {{{points_business, 45}, {points_sales, 35}, {points_rhetoric, 10}}}},
    {27, "build_office_2", "Bytelark Software", 1680000, {{{points_business, 55}, {points_IT, 40}, {points_intellect, 15}}}},
    {28, "build_office_3", "Hexmoor Systems", 3000000, {{{points_business, 75}, {points_IT, 55}, {points_intellect, 20}}}},
    {29, "build_office_4", "Tallyhart & Sons", 780000, {{{points_business, 35}, {points_sales, 25}}}},
    {30, "build_office_5", "", 0, {}},
    {31, "build_barbershop_1", "Curl & Candor", 180000, {{{points_business, 15}, {points_design, 10}}}},
    {32, "d2_build_carDealirship_1", "Axlewright Motors", 9600000, {{{points_business, 155}, {points_sales, 105}, {points_rhetoric, 40}}}},
    {33, "d2_build_aquapark_1", "Splashwick Lagoon", 16800000, {{{points_business, 215}, {points_popularity, 150}}}},
    {34, "d2_build_bookStore_1", "Quillwander Books", 720000, {{{points_business, 30}, {points_intellect, 10}}}},
    {35, "d2_build_goodStore_1", "Nookwendle Home", 2150000, {{{points_business, 60}, {points_design, 45}, {points_sales, 15}}}},
    {36, "d2_build_cinema_1", "Starfold Cinema", 3900000, {{{points_business, 90}, {points_popularity, 60}}}},
    {37, "d2_build_casino_1", "Gilded Jackdaw", 120000000, {{{points_business, 1000}, {points_popularity, 600}, {points_rhetoric, 150}}}},
    {38, "d2_build_fitness_1", "Heftbloom Gym", 2900000, {{{points_business, 75}, {points_charm, 50}}}},
    {39, "d2_build_fitness_2", "Pulsewick Fitness", 3600000, {{{points_business, 85}, {points_charm, 60}, {points_popularity, 20}}}},
    {40, "d2_build_fastfood_1", "Crispy Comet", 910000, {{{points_business, 35}, {points_cooking, 2}}}},
    {41, "d2_build_fastfood_2", "Bunderbolt Grill", 840000, {{{points_business, 35}, {points_cooking, 2}}}},
    {42, "d2_build_cafe_1", "Fig & Ferry", 1260000, {{{points_business, 45}, {points_cooking, 3}}}},
    {43, "d2_build_cafe_2", "Amberspoon", 1080000, {{{points_business, 40}, {points_cooking, 3}}}},
    {44, "d2_build_restaraunt_1", "Saffron Gable", 3300000, {{{points_business, 80}, {points_cooking, 3}, {points_popularity, 20}}}},
    {45, "d2_build_restaraunt_2", "Osteria Lunavera", 4100000, {{{points_business, 90}, {points_cooking, 3}, {points_popularity, 25}}}},
    {46, "d2_build_hotel_1", "Grand Verrault", 24000000, {{{points_business, 265}, {points_popularity, 185}, {points_rhetoric, 65}}}},
    {47, "d2_build_hotel_2", "Gullwhistle Inn", 96000000, {{{points_business, 1000}, {points_popularity, 450}, {points_intellect, 150}}}},
    {48, "d2_build_bar_2", "The Ottergrog", 1480000, {{{points_business, 50}, {points_popularity, 35}}}},
    {49, "d2_build_bar_3", "The Heronwobble", 1150000, {{{points_business, 45}, {points_rhetoric, 15}}}},
    {50, "d2_build_nightClub_1", "Neon Bramble", 7200000, {{{points_business, 130}, {points_popularity, 90}, {points_charm, 30}}}},
    {51, "d2_build_supermarket_1", "Daily Dandelion", 700000, {{{points_business, 30}, {points_sales, 20}}}},
    {52, "d2_build_supermarket_2", "Sproutbarrow", 640000, {{{points_business, 30}, {points_sales, 20}}}},
    {53, "d2_build_supermarket_3", "Pennywhistle Market", 560000, {{{points_business, 30}, {points_sales, 20}}}},
    {54, "d2_build_supermarket_4", "Basket & Bell", 820000, {{{points_business, 35}, {points_sales, 25}, {points_intellect, 10}}}},
    {55, "d2_build_supermarket_5", "Quincemarrow", 990000, {{{points_business, 40}, {points_sales, 25}, {points_intellect, 10}}}},
    {56, "d2_build_butik_1", "Maison Ondrelle", 2300000, {{{points_business, 65}, {points_design, 45}, {points_charm, 15}}}},
    {57, "d2_build_butik_2", "Wrenaveau", 1400000, {{{points_business, 50}, {points_design, 35}, {points_charm, 10}}}},
    {58, "d2_build_butik_3", "Maison Ondrelle", 2800000, {{{points_business, 75}, {points_design, 50}, {points_charm, 20}}}},
    {59, "d2_build_butik_4", "Wrenaveau", 1750000, {{{points_business, 55}, {points_design, 40}, {points_charm, 15}}}},
    {60, "d2_build_office_1", "Quantessel Labs", 42000000, {{{points_business, 370}, {points_IT, 260}, {points_design, 95}}}},
    {61, "d2_build_office_2", "Bytelark Software", 8400000, {{{points_business, 140}, {points_IT, 100}, {points_intellect, 35}}}},
    {62, "d2_build_office_3", "Tallyhart & Sons", 4500000, {{{points_business, 95}, {points_sales, 70}}}},
    {63, "d2_build_office_4", "Drummavel Capital", 54000000, {{{points_business, 430}, {points_intellect, 130}, {points_sales, 110}}}},
    {64, "d2_build_office_5", "Norrowquay Trading", 6600000, {{{points_business, 120}, {points_sales, 85}, {points_rhetoric, 30}}}},
    {65, "d2_build_office_6", "Hexmoor Systems", 14400000, {{{points_business, 195}, {points_IT, 135}, {points_intellect, 50}}}},
    {66, "d2_build_districtAdministration_1", "", 0, {}},
    {67, "d2_build_barbershop_1", "Curl & Candor", 760000, {{{points_business, 35}, {points_design, 25}, {points_charm, 10}}}},
    {68, "d3_build_carDealirship_1", "Axlewright Motors", 31000000, {{{points_business, 310}, {points_sales, 215}, {points_rhetoric, 75}}}},
    {70, "d3_build_goodStore_1", "Nookwendle Home", 7400000, {{{points_business, 130}, {points_design, 90}, {points_sales, 35}}}},
    {71, "d3_build_casino_1", "Gilded Jackdaw", 210000000, {{{points_business, 1200}, {points_popularity, 800}, {points_rhetoric, 200}}}},
    {72, "d3_build_aquapark_1", "Splashwick Lagoon", 48000000, {{{points_business, 400}, {points_popularity, 280}}}},
    {73, "d3_build_barbershop_1", "Curl & Candor", 2450000, {{{points_business, 65}, {points_design, 45}, {points_charm, 15}}}},
    {74, "d3_build_cinema_1", "Starfold Cinema", 12500000, {{{points_business, 180}, {points_popularity, 125}}}},
    {75, "d3_build_fitness_1", "Heftbloom Gym", 8800000, {{{points_business, 145}, {points_charm, 100}}}},
    {76, "d3_build_fitness_2", "Pulsewick Fitness", 11200000, {{{points_business, 170}, {points_charm, 115}, {points_popularity, 40}}}},
    {77, "d3_build_fastfood_1", "Crispy Comet", 2750000, {{{points_business, 70}, {points_cooking, 3}}}},
    {78, "d3_build_fastfood_2", "Bunderbolt Grill", 2600000, {{{points_business, 70}, {points_cooking, 3}}}},
    {79, "d3_build_fastfood_3", "Crispy Comet", 3100000, {{{points_business, 80}, {points_cooking, 3}}}},
    {80, "d3_build_restaraunt_1", "Osteria Lunavera", 13200000, {{{points_business, 185}, {points_cooking, 3}, {points_popularity, 45}}}},
    {81, "d3_build_restaraunt_2", "Saffron Gable", 9900000, {{{points_business, 155}, {points_cooking, 3}, {points_popularity, 40}}}},
    {82, "d3_build_restaraunt_3", "Saffron Gable", 11400000, {{{points_business, 170}, {points_cooking, 3}, {points_popularity, 40}}}},
    {83, "d3_build_hotel_1", "Gullwhistle Inn", 168000000, {{{points_business, 1100}, {points_popularity, 650}, {points_intellect, 200}}}},
    {84, "d3_build_hotel_2", "Grand Verrault", 64000000, {{{points_business, 475}, {points_popularity, 335}, {points_rhetoric, 120}}}},
    {85, "d3_build_bar_1", "The Heronwobble", 3700000, {{{points_business, 85}, {points_rhetoric, 25}}}},
    {86, "d3_build_bar_2", "The Ottergrog", 4600000, {{{points_business, 100}, {points_popularity, 70}}}},
    {87, "d3_build_nightClub_1", "Afterglow Vault", 21000000, {{{points_business, 245}, {points_popularity, 170}, {points_charm, 60}}}},
    {88, "d3_build_nightClub_2", "Halcyon Static", 28500000, {{{points_business, 295}, {points_popularity, 205}, {points_charm, 75}}}},
    {89, "d3_market_1", "Pennywhistle Market", 1900000, {{{points_business, 60}, {points_sales, 40}}}},
    {90, "d3_market_2", "Daily Dandelion", 2300000, {{{points_business, 65}, {points_sales, 45}}}},
    {91, "d3_market_3", "Basket & Bell", 2850000, {{{points_business, 75}, {points_sales, 50}, {points_intellect, 20}}}},
    {92, "d3_market_4", "Quincemarrow", 3400000, {{{points_business, 80}, {points_sales, 55}, {points_intellect, 20}}}},
    {93, "d3_build_butik_1", "Wrenaveau", 5200000, {{{points_business, 105}, {points_design, 75}, {points_charm, 25}}}},
    {94, "d3_build_butik_2", "Maison Ondrelle", 8400000, {{{points_business, 140}, {points_design, 100}, {points_charm, 35}}}},
    {95, "d3_build_office_1", "Skylattice Media", 264000000, {{{points_business, 1000}, {points_popularity, 1000}, {points_intellect, 200}}}},
    {96, "d3_build_office_2", "Bytelark Software", 36000000, {{{points_business, 340}, {points_IT, 235}, {points_intellect, 85}}}},
    {97, "d3_build_office_3", "Quantessel Labs", 300000000, {{{points_business, 1300}, {points_IT, 1000}, {points_design, 500}}}},
    {98, "d3_build_office_4", "Norrowquay Trading", 27000000, {{{points_business, 285}, {points_sales, 200}, {points_rhetoric, 70}}}},
    {99, "d3_build_office_5", "Hexmoor Systems", 58000000, {{{points_business, 450}, {points_IT, 315}, {points_intellect, 110}}}},
    {100, "d3_build_office_6", "Tallyhart & Sons", 19500000, {{{points_business, 235}, {points_sales, 165}}}},
    {101, "d3_build_office_7", "Drummavel Capital", 240000000, {{{points_business, 1200}, {points_sales, 800}, {points_intellect, 300}}}},
    {102, "d3_build_districtAdministration_1", "", 0, {}},
};
// clang-format on

void fillCompany(const CompanyRow& row) {
    // Each load creates new objects instead of updating those of the load before, so changes made
    // to a company during play are not carried over into the refilled table.
    auto company = std::make_shared<Company>();
    // The same text serves as the key in the table, so row 32 is found as company_32. It depends
    // on the number alone; the building id is kept beside it and does not take part in the key.
    company->id = format("company_{}", row.number);
    company->idBuild = row.idBuild;
    company->name = row.name;
    // The present list prices are all whole thousands, so three quarters of them is already a
    // whole number: 102000 gives 76500. The rounding starts to matter with another factor, or with
    // a list price that is not a multiple of four, where the product has a fraction.
    company->setPrice(roundHalfEven(row.listPrice * kPriceFactor));
    // Tested on the list price and not on the scaled one, so the rounding can't decide it: a tiny
    // positive list price whose product rounds to 0 would still be for sale.
    company->forSale = row.listPrice > 0;
    // The row keeps its points in a compact constant form; pointsTable converts them into the form
    // the company stores. Courses use the same helper for their improvements, so a change to it
    // affects both tables.
    company->requirements = pointsTable(row.requirements);
    // Added last, when all fields are set, so the table does not receive a half-filled company.
    // The id has to be assigned before this call because it is passed as the key.
    addRow(DataGame::dict_Companies, company->id, company);
}

} // namespace

void DataGame_Fill::loadCompanies() {
    // Without this, a second load would add each company id to a table that already has it.
    DataGame::dict_Companies.clear();
    // Companies are added in the order of the rows, which differs from the order of their numbers:
    // company_9 is added before company_4.
    for (const CompanyRow& row : kCompanies)
        fillCompany(row);
}

} // namespace game
