/*
 * Fills the car table from a fixed list of rows. loadCars empties DataGame::dict_Cars and passes
 * each row to fillCar, which builds a new Car, copies the row into it and adds it under its id.
 * Many rows hold nothing but an id, such as Car_2A, and take the field defaults of CarRow for the
 * rest. Cars can be looked up in the table once loadCars has run, and running it again rebuilds
 * the table from the same rows.
 */
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"

namespace game {
namespace {

// A model without a price is not sold.
struct CarRow {
    // Rows are filled by position, so the order of these fields is part of the table format; a new
    // field belongs at the end, with a default. Car_4A stops after its speed of 170, which leaves
    // hp at 100 and status at 1.
    const char* id;
    const char* name = "";
    double price = 0;
    double petrolMax = 60;
    int charm = 0;
    int popularity = 0;
    float speed = 100;
    float hp = 100;
    int status = 1;
};

// Translated later.
// clang-format off
constexpr CarRow kCars[] = {
    {"Car_1A", "Pimmerly Pip", 4000, 50, 0, 0, 100, 70, 1},
    {"Car_1B", "Pimmerly Pip Plus", 5600, 52, 0, 0, 115, 80, 1},
    {"Car_2A"},
    {"Car_2B"},
    {"Car_2C"},
    {"Car_2D"},
    {"Car_3A"},
    {"Car_3B", "Dunmarrow Carrier", 3420, 55, 0, 0, 80, 65, 1},
    {"Car_3C", "Dunmarrow Hauler", 4000, 57, 0, 0, 90, 75, 1},
    {"Car_4A", "", 0, 60, 3, 3, 170},
    {"Car_4C", "", 0, 65, 4, 4, 200},
    {"Car_4D"},
    {"Car_4E"},
    {"Car_5A", "Brannox Snarl", 78100, 60, 3, 3, 190, 450, 2},
    {"Car_5B", "Brannox Snarl GT", 94000, 65, 4, 4, 220, 600, 3},
    {"Car_6A", "Corvenna Stride", 28000, 60, 1, 1, 150, 220, 1},
    {"Car_6B", "Corvenna Stride RS", 38500, 65, 2, 2, 175, 344, 2},
    {"Car_6D", "Corvenna Avenue", 25000, 58, 1, 0, 145, 181, 1},
    {"Car_6E", "Corvenna Boulevard", 25460, 58, 1, 0, 145, 181, 1},
    {"Car_6F", "Corvenna Parkway", 24800, 58, 1, 0, 145, 181, 1},
    {"Car_6C"},
    {"Car_7A", "Halvetti Tourer", 37680, 55, 2, 2, 155, 198, 2},
    {"Car_7B", "Halvetti Urbana", 23000, 50, 1, 0, 130, 145, 1},
    {"Car_7C", "Halvetti Estate", 34200, 55, 1, 1, 145, 160, 1},
    {"Car_7E", "Halvetti Tourer S", 44230, 60, 3, 2, 170, 240, 2},
    {"Car_7D", "Halvetti Waft", 25000, 50, 1, 2, 135, 150, 1},
    {"Car_7F"},
    {"Car_8A"},
    {"Car_8B"},
    {"Car_8C", "Dunmarrow Bastion", 149000, 70, 4, 4, 140, 280, 3},
    {"Car_8D"},
    {"Car_8E"},
    {"Car_9A"},
    {"Car_10A"},
    {"Car_10B"},
    {"Car_10C"},
    {"Car_10D"},
    {"Car_11A"},
    {"Car_14A", "Ostrelle Margrave", 47400, 60, 3, 3, 170, 251, 2},
    {"Car_14B", "Ostrelle Margrave S", 52100, 63, 3, 3, 190, 330, 2},
    {"Car_14C"},
    {"Car_14D", "Ostrelle Provost", 50000, 60, 3, 3, 175, 255, 2},
    {"Car_14E", "Ostrelle Seneschal", 65000, 60, 3, 3, 190, 300, 2},
    {"Car_14G", "Ostrelle Seneschal S", 70500, 63, 3, 4, 205, 340, 2},
    {"Car_18A", "Tarvik Cragg", 92000, 70, 3, 3, 170, 400, 2},
    {"Car_18B", "Tarvik Cragg Royal", 120000, 70, 4, 4, 180, 420, 3},
    {"Car_20A", "Zephrano Flitt", 250000, 60, 5, 5, 200, 550, 3},
    {"Car_20B", "Zephrano Flitt R", 299000, 62, 5, 5, 215, 620, 3},
    {"Car_22A", "Zephrano Burrasca", 415000, 65, 6, 6, 225, 650, 3},
    {"Car_22B", "Zephrano Burrasca R", 471000, 65, 6, 7, 230, 680, 3},
    {"Car_22C"},
    {"Car_19A", "Aurivex Perihel", 1000000, 65, 9, 9, 250, 750, 3},
    {"Car_19B", "Aurivex Perihel One", 1220000, 65, 10, 10, 260, 820, 3},
};
// clang-format on

void fillCar(const CarRow& row) {
    auto car = std::make_shared<Car>();
    car->idCar = row.id;
    car->nameCar = GlobalFunctions::locText(row.name);
    car->price = row.price;
    car->petrolMax = row.petrolMax;
    car->points_charm = row.charm;
    car->points_popularity = row.popularity;
    car->speed = row.speed;
    car->hp = row.hp;
    // Derived from the price, so no row can contradict it. Car_4A has charm, popularity and speed
    // but a price of 0, so it is loaded with forSale false; Car_1A at 4000 gets true.
    car->forSale = row.price > 0;
    car->status = row.status;
    addRow(DataGame::dict_Cars, car->idCar, car);
}

} // namespace

void DataGame_Fill::loadCars() {
    // Emptying the table first keeps rows of an earlier load from meeting the same ids again.
    DataGame::dict_Cars.clear();
    for (const CarRow& row : kCars)
        fillCar(row);
}

} // namespace game
