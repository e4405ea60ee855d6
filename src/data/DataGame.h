#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

struct structAnimation {
    std::string idAnimation;
    std::string name;
    float lenght = 0;
};

// The built-in catalogue of everything that can be bought, used, worked at or aimed for, and the lists that are made
// from it for a place. Every load makes new rows, so a record that holds a row keeps the one it took.
namespace DataGame {

// The actions of the current place, workplace or conversation, in the order of their list.
extern Table<ActionMyPlayer> dict_Actions;
extern OrderedMap<int, structAnimation> dict_Animations;
extern Table<Food> dict_Food;
extern Table<Food> dict_Fastfood;
extern Table<Food> dict_Alco;
extern Table<Food> dict_Food_Hospital;
extern Table<ProductFood> dict_Products;
extern std::vector<interest> listInterests;
// In English.
extern OrderedMap<interest, std::string> dict_namesInterests;
extern Table<Book> dict_Books;
extern Table<HomeGoods> dict_HomeGoods;
extern Table<Car> dict_Cars;
extern Table<Company> dict_Companies;
extern Table<Job> dict_Jobs;
extern Table<Course> dict_Courses;
extern Table<SetOfGoals> dict_SetOfGoals;

// Fills the whole catalogue, with its names in the current language.
void loadData();

// Gives the player's job, courses, cars, furniture, groceries and goal lists the names that the loaded catalogue has
// for their ids, so that a game saved in one language reads in the language of this run. A name that the catalogue
// lacks stays as it was.
void nameAsCatalogue(PlayerData& player);

// A first name, by chance.
std::string getName(sex gender);

// What that kind of place offers, or in a conversation the player's answers; it replaces `dict_Actions`. `showBooks`
// and `showFood` ask for a home's shelf and kitchen, `showDrinks` for nothing of a home, and `treat` for what a date
// can order.
Table<ActionMyPlayer> getActionsFromPlaces(typeBuilds typeBuild, const Build* build, MyPlayer& myPlayer,
                                           bool showBooks = false, bool showFood = false, bool showDrinks = false,
                                           bool treat = false);
// What the player's job consists of; it replaces `dict_Actions`.
Table<ActionMyPlayer> getWorkActionsFromPlaces(MyPlayer& myPlayer);

// Whether there is an action.
bool checkActionNull(const std::shared_ptr<ActionMyPlayer>& action);

// The values of `typeSelection`.
inline constexpr int kWorkPlaces = 1;
inline constexpr int kEatingPlaces = 2;
inline constexpr int kDatePlace = 3;
inline constexpr int kHomes = 4;
inline constexpr int kLeisurePlaces = 5;
inline constexpr int kAllPlaces = 99;

// The loaded district's buildings that the player may set out for, highest zone first.
std::vector<std::shared_ptr<Build>> getBuildsInDistrict(const MyPlayer& myPlayer, int typeSelection);

} // namespace DataGame

// The catalogue's loaders. Each replaces one table of `DataGame`.
namespace DataGame_Fill {

void loadAnimations();
void loadHomeGoods();
void loadBooks();
void loadProducts();
// The menus need the groceries.
void loadFood();
void loadHospitalFood();
void loadFastfood();
void loadAlco();
void loadCars();
void loadCompanies();
// A player's rhetoric lowers the requirements.
void loadJobs(const MyPlayer* myPlayer = nullptr);
void loadCourses();
void loadInterests();
void loadSetOfGoals();

} // namespace DataGame_Fill
} // namespace game
