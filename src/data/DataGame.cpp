#include "data/DataGame.h"

#include "data/ActionMyPlayer.h"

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

bool checkActionNull(const std::shared_ptr<ActionMyPlayer>& action) {
    return action && !action->id.empty();
}

} // namespace game::DataGame
