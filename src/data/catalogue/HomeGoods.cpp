/*
 * Builds the furniture and equipment that can stand in a home, from a fixed table into
 * DataGame::dict_HomeGoods. Loading empties the table and makes one HomeGoods object per row,
 * translating both texts on the way. The effects, time and kind set here are later read when a
 * home lists what the player can do with each item.
 */
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

// The bed is the one row that brings its own placement; the others fall back on kUsualPlacement.
constexpr Placement kBed{-0.2f, 0.05f, 0, 0, 108.47f, -25.4f, 0.16f};

// Rows are filled by position, and neighbours often share a type. Swapping type_placement with
// areaM2, or energy with calories, would still compile and only show up in the game.
struct HomeGoodsRow {
    const char* name;
    const char* nameAction;
    double price;
    // In minutes.
    float timeAction;
    // Home actions build their id from this kind; goods of kind none get a numbered id instead.
    typeItem kind;
    int type_placement;
    int areaM2;
    // Effects of one use. Energy may be negative, as for the Dumbbell, which gives 5 emotions and
    // 50 calories but costs 10 energy.
    float emotions;
    float energy;
    float calories;
    // The music points that it takes to buy.
    int music;
    int indexIcon;
    const char* model;
    Placement placement = kUsualPlacement;
};

// Translated later.
// clang-format off
constexpr HomeGoodsRow kHomeGoods[] = {
    {"Bed", "Sleep", 0, 600, typeItem::bed, 0, 0, 0, 100, 0, 0, 0, "TSP_Bed_01A", kBed},
    {"Fridge", "Food/Drinks", 600, 0, typeItem::refrigerator, 0, 2, 0, 0, 0, 0, 0, "TSP_Fridge_01A"},
    {"Couch", "Relax", 610, 30, typeItem::couch, 0, 4, 0, 10, 0, 0, 0, "TSP_Couch_01A"},
    {"TV", "Watch", 1000, 30, typeItem::tv, 0, 2, 10, 0, 0, 0, 0, "SM_Prop_Computer_TV_02"},
    {"Dumbbell", "Exercise", 100, 30, typeItem::none, 0, 1, 5, -10, 50, 0, 0, "SM_Prop_Gym_Dumbbell_05"},
    {"Home acoustics", "Listen to music", 1000, 30, typeItem::none, 1, 5, 15, 0, 0, 0, 13, "SM_Prop_Computer_Radio_01"},
    {"Game console", "Play", 750, 45, typeItem::gameConsole, 1, 1, 15, 0, 0, 0, 14, "SM_Prop_Computer_Gaming_Console_02"},
    {"Home cinema", "Watch movies", 5000, 90, typeItem::tv, 2, 15, 30, 0, 0, 0, 15, "TSP_TV_Wall_01A_2"},
    {"Massage chair", "Relax", 4370, 60, typeItem::none, 1, 7, 5, 15, 0, 0, 8, "SM_Prop_Barber_Pedicure_Chair_01"},
    {"Air hockey", "Play", 1750, 45, typeItem::none, 1, 6, 20, 0, 0, 0, 7, "SM_Prop_Arcade_Air_Hockey_Table_01"},
    {"Bike racing", "Play", 4600, 60, typeItem::none, 2, 10, 35, 0, 0, 0, 7, "SM_Prop_Arcade_Bike_Racing_01"},
    {"Bowling", "Play", 3500, 45, typeItem::none, 2, 10, 25, 0, 0, 0, 7, "SM_Prop_Arcade_Bowling_01"},
    {"Arcade dance", "Dance", 13200, 45, typeItem::none, 2, 15, 50, -15, 200, 0, 7, "SM_Prop_Arcade_Dance_01"},
    {"Arcade hoops", "Play", 2900, 45, typeItem::none, 2, 10, 23, 0, 0, 0, 7, "SM_Prop_Arcade_Hoops_01"},
    {"Car racing", "Play", 5280, 60, typeItem::none, 2, 13, 35, 0, 0, 0, 7, "SM_Prop_Arcade_Car_Racing_01"},
    {"Exercise bike", "Exercise", 1200, 60, typeItem::none, 1, 4, 0, -10, 100, 0, 25, "SM_Prop_Gym_Spin_Bike_01"},
    {"Treadmill", "Exercise", 2900, 60, typeItem::none, 2, 10, 0, -20, 200, 0, 26, "SM_Prop_Gym_Tredmill_01"},
    {"Cross trainer", "Exercise", 2340, 60, typeItem::none, 1, 12, 0, -15, 175, 0, 27, "SM_Prop_Gym_Cross_Trainer_01"},
    {"Acoustic guitar", "Play", 1200, 60, typeItem::none, 1, 1, 14, 0, 0, 1, 13, "SM_Prop_Music_Acoustic_Guitar_02"},
    {"Electric guitar", "Play", 2600, 60, typeItem::none, 1, 1, 19, 0, 0, 2, 14, "SM_Prop_LargeSign_Guitar_01"},
    {"Music key board", "Play", 4000, 60, typeItem::none, 1, 6, 30, 0, 0, 3, 15, "SM_Prop_Music_KeyBoard_01"},
};
// clang-format on

void fillHomeGoods(int number, const HomeGoodsRow& row) {
    auto goods = std::make_shared<HomeGoods>();
    // Numbers follow the table, so the Bed is homeGoods_1 and the TV homeGoods_4. Add new rows at
    // the end to keep the existing ids.
    goods->idGoods = format("homeGoods_{}", number);
    goods->name = GlobalFunctions::locText(row.name);
    goods->nameAction = GlobalFunctions::locText(row.nameAction);
    goods->price = row.price;
    // For the bed this is only the starting value: 600 minutes, which the building's
    // energyRecoveryTime can shorten.
    goods->time = row.timeAction;
    // Using the refrigerator opens the food menu instead of running a timed action, which is why
    // its row has a time of 0.
    goods->typeAction = row.kind == typeItem::refrigerator ? typeActions::food_menu : typeActions::action;
    goods->typeItem = row.kind;
    goods->type_placement = row.type_placement;
    goods->areaM2 = row.areaM2;
    goods->emotions = row.emotions;
    goods->energy = row.energy;
    goods->calories = row.calories;
    // The requirement names points_music only when the row asks for some: the Electric guitar asks
    // for 2, the Couch for none.
    goods->needPointsID_1 = row.music > 0 ? enumName(TypePoints::points_music) : "";
    goods->needPointsCount_1 = row.music;
    goods->indexIcon = row.indexIcon;
    goods->setModel(displayModel(row.model, row.placement));
    addRow(DataGame::dict_HomeGoods, goods->idGoods, goods);
}

} // namespace

void DataGame_Fill::loadHomeGoods() {
    DataGame::dict_HomeGoods.clear();
    int number = 0;
    for (const HomeGoodsRow& row : kHomeGoods)
        fillHomeGoods(++number, row);
}

} // namespace game
