/*
 * Holds the catalogue's tables, has them filled, and carries their names over to a player's saved
 * records. loadData must run before nameAsCatalogue, which looks up each record's id in the filled
 * tables. The names are copied into the records, so a later load does not change them until
 * nameAsCatalogue runs again.
 */
#include "data/DataGame.h"

#include "data/ActionMyPlayer.h"
#include "data/Records.h"

namespace game::DataGame {

Table<ActionMyPlayer> dict_Actions;
OrderedMap<int, structAnimation> dict_Animations;
Table<Food> dict_Food;
Table<Food> dict_Fastfood;
Table<Food> dict_Alco;
Table<Food> dict_Food_Hospital;
Table<ProductFood> dict_Products;
std::vector<interest> listInterests;
OrderedMap<interest, std::string> dict_namesInterests;
Table<Book> dict_Books;
Table<HomeGoods> dict_HomeGoods;
Table<Car> dict_Cars;
Table<Company> dict_Companies;
Table<Job> dict_Jobs;
Table<Course> dict_Courses;
Table<SetOfGoals> dict_SetOfGoals;

void loadData() {
    using namespace DataGame_Fill;
    loadAnimations();
    loadHomeGoods();
    loadBooks();
    // Has to stay ahead of the four menu loaders that follow, which rely on dict_Products.
    loadProducts();
    loadFood();
    loadHospitalFood();
    loadFastfood();
    loadAlco();
    loadCars();
    loadCompanies();
    loadJobs();
    loadCourses();
    loadInterests();
    loadSetOfGoals();
}

namespace {

// An empty catalogue name counts as no name, so the record keeps the one it has.
void rename(std::string& name, const std::string& catalogueName) {
    if (!catalogueName.empty())
        name = catalogueName;
}

// The lookup goes by the product's own id, not by the key it is stored under.
void renameGroceries(const Table<ProductFood>& stock) {
    for (const auto& [id, product] : stock)
        if (const auto row = findRow(dict_Products, product->id))
            rename(product->name, row->name);
}

} // namespace

void nameAsCatalogue(PlayerData& player) {
    // A player may have no job record, so the pointer is tested before its id is read.
    if (player.jobData)
        if (const auto row = findRow(dict_Jobs, player.jobData->id))
            rename(player.jobData->name, row->name);
    for (const auto& [id, course] : player.courses)
        if (const auto row = findRow(dict_Courses, course->id))
            rename(course->name, row->name);
    // An owned car's `id` is the model it was bought as.
    for (const auto& [id, car] : player.cars)
        if (const auto row = findRow(dict_Cars, car->id))
            rename(car->nameCar, row->nameCar);
    // A piece of furniture finds its row by idGoods, and takes the name of its action along with
    // its own.
    for (const auto& [home, items] : player.homeItems) {
        for (const auto& item : items) {
            if (const auto row = findRow(dict_HomeGoods, item->idGoods)) {
                rename(item->name, row->name);
                rename(item->nameAction, row->nameAction);
            }
        }
    }
    // Groceries are kept in the player's own stock and in that of each home, and both need the new
    // names.
    renameGroceries(player.inv_products);
    for (const auto& [id, home] : player.realty)
        renameGroceries(home->inv_products);
    for (const auto& [id, list] : player.setsOfGoals)
        if (const auto row = findRow(dict_SetOfGoals, list->id))
            rename(list->nameOfSet, row->nameOfSet);
}

// An action with an empty id counts as none, just like a null pointer.
bool checkActionNull(const std::shared_ptr<ActionMyPlayer>& action) {
    return action && !action->id.empty();
}

} // namespace game::DataGame
