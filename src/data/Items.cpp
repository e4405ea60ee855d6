/*
 * Fills in items from catalogue rows and from their parts. Dishes and groceries look names up in
 * `DataGame::dict_Products`, so those rows must be loaded first; an id without a row leaves the
 * defaults.
 */
#include "data/Items.h"

#include "data/DataGame.h"
#include "data/GlobalFunctions.h"

namespace game {

void Book::setImprovements(const std::string& key, int points) {
    // Throws if the book already improves that skill.
    addRow(dict_Improvements, key, points);
}

void Car::fill(const Car& model) {
    id = model.idCar;
    // Drawn without a check against the cars already owned.
    idCar = GlobalFunctions::getRandomID("Car");
    nameCar = model.nameCar;
    price = model.price;
    petrol = petrolMax = model.petrolMax;
    status = model.status;
    stageUpgrade = model.stageUpgrade;
    points_charm = model.points_charm;
    points_popularity = model.points_popularity;
    hp = model.hp;
    speed = model.speed;
    forSale = model.forSale;
    purchase = model.purchase;
}

void Food::setIngridients(const std::string& idProduct, double count) {
    addRow(dict_Ingridients, idProduct, count);
    if (const auto product = findRow(DataGame::dict_Products, idProduct); product && nameFood.empty())
        nameFood = product->name;
}

ProductFood::ProductFood(std::string id) : id(std::move(id)) {
    // `this->id` is needed: the parameter of the same name has been moved from.
    if (const auto row = findRow(DataGame::dict_Products, this->id)) {
        name = row->name;
        price = row->price;
        status = row->status;
        setModel(*row);
    }
}

} // namespace game
