/*
 * Keeps what the player owns or consumes: cars, books, carried products and the calories of a
 * meal. The records live in tables of `player_data`, keyed by id, while the `DataGame`
 * dictionaries and the scene supply the matching definitions and models.
 */
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"

#include <algorithm>

namespace game {
namespace {

constexpr double kTankShareOfNewCar = 0.25;

} // namespace

std::vector<CarWithModel> MyPlayer::getCarsInThePlace() const {
    std::vector<CarWithModel> cars;
    // A car whose model is missing from the scene is left out. The partition then puts the cars
    // inside the place first and keeps the table's order within both groups.
    for (const auto& [idCar, car] : player_data->cars)
        if (GameObject* model = findRow(sceneData().dict_cars, car->id))
            cars.push_back({car, model});
    std::ranges::stable_partition(cars, [](const CarWithModel& each) { return isInside(each.car->idBuild); });
    return cars;
}

void MyPlayer::saveNewCar(const Car& car) {
    auto bought = std::make_shared<Car>();
    bought->fill(car);
    // The id has to be settled before `addRow`, because it is also the row's key.
    if (player_data->cars.contains(bought->idCar))
        bought->idCar = GlobalFunctions::getFreeRandomID("Car", player_data->cars);
    bought->petrol = bought->petrolMax * kTankShareOfNewCar;
    bought->currentBuild = player_data->currentBuild;
    if (bought->currentBuild)
        bought->idBuild = bought->currentBuild->idBuild;
    addRow(player_data->cars, bought->idCar, bought);
}

void MyPlayer::save_Book(const std::string& id, float doneTime) {
    // Reading time is capped at the book's full time: 8 done plus 5 more of 10 gives 10.
    if (const auto owned = findRow(player_data->books, id); owned && doneTime > 0)
        owned->timeDone = std::min(owned->timeDone + doneTime, owned->time);
    else if (const auto book = findRow(DataGame::dict_Books, id))
        player_data->books[id] = book;
}

void MyPlayer::save_Product(const std::string& id, double count) {
    // The lookup creates an empty slot for a new product, which is filled at once. A negative
    // count takes products away, and the row stays even at 0.
    auto& carried = player_data->inv_products[id];
    if (!carried) {
        carried = std::make_shared<ProductFood>(id);
        carried->idPlace = "player";
    }
    carried->count += count;
}

void MyPlayer::eatIngredients(const Food& dish, Build* home) {
    for (const auto& [id, quantity] : dish.dict_Ingridients) {
        // Without a home only the calories are counted. An ingredient of quantity 2 with 150
        // calories adds 300.
        if (home)
            home->save_Product(id, -quantity);
        if (const auto product = findRow(DataGame::dict_Products, id))
            player_data->ccalToday += static_cast<float>(product->ccal * quantity);
    }
}

} // namespace game
