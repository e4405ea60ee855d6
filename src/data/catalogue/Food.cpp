/*
 * Loads the shop products and four separate menus: dishes, hospital food, fast food and bar
 * drinks. loadProducts clears and refills its table row by row, while the menu loaders all go
 * through makeMenu, which builds a complete table that then replaces the old one. For each dish
 * makeMenu copies the row's values, sets the model, adjusts how it is shown and finally adds the
 * ingredients. Ingredients refer to products by id, so the ids in the rows of both kinds have to
 * agree.
 */
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

// Used in two ways: product rows name it as their scale, while menu drinks get it from placeOnMenu
// by the start of the model name.
constexpr float kBottleScale = 0.8f;
// A plated dish is tilted toward the viewer.
constexpr Placement kPlate{0, 0.08f, 0, 25, 165, 0, 1};

// The shop-sign models are drawn far larger than the goods.
constexpr std::pair<std::string_view, float> kSignScales[] = {
    {"SM_Prop_LargeSign_Soda_01", 0.05f},
    {"SM_Prop_LargeSign_Coffee_01", 0.13f},
    {"SM_Prop_LargeSign_Milkshake_01", 0.08f},
};

// Goods as they are sold or used up in cooking. The rows carry their own display scale, because
// products do not pass through placeOnMenu: the soda sign is shown at 0.06 as a product and at
// 0.05 as a drink on the menu.
struct ProductRow {
    const char* id;
    const char* name;
    double price;
    float ccal;
    // True for all rows but productAlco_14, which still has to be in the table because the drink
    // alco_14 names it as its ingredient.
    bool sale_market;
    const char* model;
    float scale = kUsualPlacement.scale;
};

// One product and the amount of it that goes into a dish. The amount may be a fraction, since a
// serving rarely takes a whole unit: alco_9 uses 0.1 of productAlco_9, while alco_1 uses 1 of
// productAlco_1. A null id marks an unused slot.
struct Ingredient {
    const char* idProduct = nullptr;
    double count = 0;
};

// A row without a name takes that of its ingredient.
struct FoodRow {
    // Unique only within one menu. In the dishes fastfood_1 is French fries, in the fast food it
    // is a hamburger, and drink_1 costs 5 in one menu and 0 in the hospital. The menus must
    // therefore stay in separate tables, and an id has to be looked up in the table it came from.
    const char* id;
    const char* name;
    double price;
    int levelBuild;
    int levelCooking;
    float energy;
    float emotions;
    float food;
    // Above 0 only in the bar drinks, where it runs from 25 to 35.
    float intox;
    float ccal;
    float minutes;
    const char* model;
    // Room for two products; a third in a row would not compile until the array is made larger.
    // Rows that give none, such as those of the hospital, leave both slots with a null id.
    Ingredient ingredients[2] = {};
};

// Translated later.
// clang-format off
constexpr ProductRow kProducts[] = {
    {"product_juice_1", "Juice", 3, 300, true, "TSP_Carton_Juice_01A"},
    {"product_soda_2", "Soda", 1.5, 300, true, "SM_Prop_LargeSign_Soda_01", 0.06f},
    {"product_coffe_3", "Coffee", 10, 50, true, "SM_Prop_Product_17"},
    {"product_eggs_4", "Eggs", 10, 150, true, "SM_Prop_Food_Egg_Whole_01 1"},
    {"product_chicken_5", "Chicken", 15, 250, true, "SM_Prop_Food_Chicken_Whole_Cooked_01"},
    {"product_potato_6", "Potato", 5, 400, true, "SM_Prop_Food_Fries_Cooked_01"},
    {"product_rice_7", "Rice", 4, 500, true, "SM_Prop_Product_10"},
    {"product_pasta_8", "Pasta", 8, 450, true, "SM_Prop_Product_07"},
    {"product_pork_9", "Pork", 25, 400, true, "SM_Prop_Food_Bacon_Raw_01"},
    {"product_steak_10", "Steak", 50, 600, true, "SM_Prop_Food_Fish_Steak_02"},
    {"product_vegetables_11", "Vegetables", 10, 150, true, "SM_Prop_Food_vegetables"},
    {"product_fish_12", "Fish", 15, 350, true, "SM_Prop_Food_Fish_Whole_03"},
    {"product_iceCream_13", "Ice cream", 10, 500, true, "SM_Prop_LargeSign_Icecream_01", 0.1f},
    {"product_sausages_14", "Sausages", 15, 1000, true, "SM_Prop_Food_Sausage_String_01"},
    {"product_steakRibeye_15", "Steak Ribeye", 100, 700, true, "SM_Prop_Food_Fish_Steak_01"},
    {"product_buns_16", "Buns", 8, 750, true, "SM_Prop_Food_Bun_01"},
    {"product_beef_17", "Beef", 30, 400, true, "SM_Prop_Food_Meat_Patty_Raw_01"},
    {"productAlco_1", "Beer", 3, 150, true, "TSP_Bottle_01A", kBottleScale},
    {"productAlco_2", "Dark beer", 5, 150, true, "TSP_Bottle_01B", kBottleScale},
    {"productAlco_3", "White wine", 17, 280, true, "TSP_Bottle_02A", kBottleScale},
    {"productAlco_4", "Red wine", 19, 280, true, "SM_Prop_Bar_Bottle_08", kBottleScale},
    {"productAlco_5", "Champagne", 23, 300, true, "TSP_Bottle_03A", kBottleScale},
    {"productAlco_6", "Whiskey", 44, 500, true, "SM_Prop_Bar_Bottle_03", kBottleScale},
    {"productAlco_7", "Rum", 35, 380, true, "SM_Prop_Bar_Bottle_07", kBottleScale},
    {"productAlco_8", "Gin", 45, 400, true, "SM_Prop_Bar_Bottle_04", kBottleScale},
    {"productAlco_9", "Tequila", 44, 450, true, "SM_Prop_Bar_Bottle_07", kBottleScale},
    {"productAlco_10", "Brandy", 68, 500, true, "SM_Prop_Bar_Bottle_03", kBottleScale},
    {"productAlco_11", "Vodka", 93, 450, true, "SM_Prop_Bar_Bottle_04", kBottleScale},
    {"productAlco_12", "Absinthe", 72, 550, true, "SM_Prop_Bar_Bottle_06", kBottleScale},
    {"productAlco_13", "Whiskey Premium", 325, 450, true, "SM_Prop_Bar_Bottle_03", kBottleScale},
    {"productAlco_14", "Champagne Crystal", 1000, 400, false, "TSP_Bottle_03A", kBottleScale},
};

// Translated later.
constexpr FoodRow kDishes[] = {
    {"drink_1", "Juice", 5, 1, 0, 0, 5, 10, 0, 0, 10, "SM_Prop_Product_26", {{"product_juice_1", 0.5}}},
    {"drink_2", "Soda", 3, 1, 0, 0, 5, 5, 0, 0, 10, "SM_Prop_LargeSign_Soda_01", {{"product_soda_2", 0.5}}},
    {"drink_3", "Cappuccino", 5, 1, 0, 8, 0, 0, 0, 0, 10, "SM_Prop_LargeSign_Coffee_01", {{"product_coffe_3", 0.2}}},
    {"drink_4", "Milkshake", 10, 1, 0, 0, 8, 4, 0, 0, 15, "SM_Prop_LargeSign_Milkshake_01"},
    {"food_1", "Omelet with bekon", 10, 1, 0, 0, 0, 60, 0, 0, 30, "SM_Prop_Food_Plate_01_1", {{"product_eggs_4", 0.5}, {"product_pork_9", 0.5}}},
    {"food_2", "Chicken with rices", 12, 1, 1, 0, 0, 65, 0, 0, 40, "SM_Prop_Food_Plate_01_2", {{"product_rice_7", 0.5}, {"product_chicken_5", 0.5}}},
    {"food_3", "Sandwich with chicken", 9, 1, 0, 0, 0, 55, 0, 0, 30, "SM_Prop_Food_Sandwich_01", {{"product_buns_16", 0.5}, {"product_chicken_5", 0.5}}},
    {"food_4", "Sandwich with tuna", 13, 1, 0, 0, 0, 50, 0, 0, 30, "SM_Prop_Food_Sandwich_04", {{"product_fish_12", 0.5}, {"product_buns_16", 0.5}}},
    {"food_5", "Greek salad", 14, 2, 2, 0, 0, 45, 0, 0, 30, "SM_Prop_Food_Plate_01_3", {{"product_vegetables_11", 0.5}}},
    {"food_6", "Caesar Salad", 17, 1, 1, 0, 0, 60, 0, 0, 30, "SM_Prop_Food_Plate_01_4", {{"product_vegetables_11", 0.5}, {"product_chicken_5", 0.5}}},
    {"food_7", "Nicoise salad", 20, 2, 2, 0, 0, 50, 0, 0, 30, "SM_Prop_Food_Plate_01_5", {{"product_fish_12", 0.5}, {"product_vegetables_11", 0.5}}},
    {"food_8", "Steak New York", 41, 2, 3, 0, 15, 80, 0, 0, 45, "SM_Prop_Food_Plate_01_7", {{"product_steak_10", 1}, {"product_vegetables_11", 0.5}}},
    {"food_9", "Beef Burger", 32, 2, 2, 0, 10, 80, 0, 0, 30, "SM_Prop_Food_Burger_02", {{"product_buns_16", 0.5}, {"product_beef_17", 0.5}}},
    {"food_10", "Rib Eye Steak", 100, 3, 3, 0, 20, 90, 0, 0, 45, "SM_Prop_Food_Plate_01_8", {{"product_steakRibeye_15", 1}, {"product_vegetables_11", 0.5}}},
    {"food_11", "Barbecue Sausages", 34, 1, 1, 0, 10, 85, 0, 0, 30, "SM_Prop_Food_Plate_01_9", {{"product_vegetables_11", 0.5}, {"product_sausages_14", 0.5}}},
    {"food_12", "Ice cream", 10, 1, 0, 0, 15, 30, 0, 0, 30, "SM_Prop_Food_Ice_Cream_01", {{"product_iceCream_13", 1}}},
    {"food_13", "Paella", 39, 2, 3, 0, 10, 100, 0, 0, 60, "SM_Prop_Food_Salad_01", {{"product_rice_7", 0.5}, {"product_fish_12", 0.5}}},
    {"food_14", "California Rolls", 23, 2, 3, 0, 0, 60, 0, 0, 40, "SM_Prop_Food_Tray_01_2", {{"product_rice_7", 0.5}, {"product_fish_12", 0.5}}},
    {"food_15", "Linguine Bolognese", 55, 2, 3, 0, 0, 85, 0, 0, 60, "SM_Prop_Food_Plate_01_10", {{"product_pasta_8", 0.5}, {"product_pork_9", 0.5}}},
    {"food_16", "Grilled lobster", 250, 3, 0, 0, 25, 70, 0, 300, 45, "SM_Prop_Food_Shrimp_Tray_01"},
    {"food_17", "Pepperoni pizza", 31, 2, 0, 0, 0, 100, 0, 900, 60, "SM_Prop_Food_Pizza_Cooked_05"},
    {"food_18", "Pasta with truffles", 340, 3, 3, 0, 30, 80, 0, 380, 60, "SM_Prop_Food_Plate_01_11"},
    {"food_19", "Tuna steak", 50, 2, 2, 0, 5, 75, 0, 0, 45, "SM_Prop_Food_Plate_01_13", {{"product_vegetables_11", 0.5}, {"product_fish_12", 0.5}}},
    {"food_20", "Carbonara paste", 28, 1, 2, 0, 0, 100, 0, 0, 60, "SM_Prop_Food_Plate_01_14", {{"product_pasta_8", 0.5}, {"product_pork_9", 0.5}}},
    {"fastfood_1", "French fries", 5, 1, 0, 0, 5, 30, 0, 450, 30, "SM_Prop_Food_Fries_01", {{"product_potato_6", 0.5}}},
};

// Translated later.
constexpr FoodRow kHospitalFood[] = {
    {"drink_1", "Juice", 0, 1, 0, 0, 2, 10, 0, 250, 10, "TSP_Carton_Juice_01A"},
    {"food_1", "Omelet with bekon", 0, 1, 0, 0, 0, 60, 0, 360, 30, "SM_Prop_Food_Plate_01_1"},
    {"food_5", "Greek salad", 0, 1, 0, 0, 0, 50, 0, 320, 30, "SM_Prop_Food_Plate_01_3"},
};

// Translated later.
constexpr FoodRow kFastfood[] = {
    {"fastfood_1", "Hamburger", 8, 1, 0, 0, 10, 35, 0, 350, 20, "SM_Prop_Food_Burger_Wrapped_01"},
    {"fastfood_2", "Cheeseburger", 8, 1, 0, 0, 10, 35, 0, 350, 20, "SM_Prop_Food_Burger_01"},
    {"fastfood_3", "French fries", 5, 1, 0, 0, 5, 35, 0, 450, 20, "SM_Prop_Food_Fries_01"},
    {"fastfood_4", "Soda", 4, 1, 0, 0, 5, 5, 0, 280, 15, "SM_Prop_Food_Cup_Closed_01"},
    {"fastfood_5", "Cappuccino", 9, 1, 0, 15, 0, 0, 0, 0, 20, "TSP_Paper_Cup_03B"},
    {"fastfood_6", "Juice", 6, 1, 0, 0, 5, 5, 0, 250, 15, "TSP_Paper_Cup_03A"},
    {"fastfood_7", "Small combo", 15, 1, 0, 0, 10, 70, 0, 900, 30, "SM_Prop_Food_Tray_01_Food_03"},
    {"fastfood_8", "Big combo", 25, 1, 0, 0, 15, 100, 0, 1400, 30, "SM_Prop_Food_Tray_01_Food_05"},
};

// Translated later.
constexpr FoodRow kBarDrinks[] = {
    {"alco_1", "", 6, 1, 0, 0, 5, 0, 25, 0, 30, "TSP_Bottle_01A", {{"productAlco_1", 1}}},
    {"alco_2", "", 7, 1, 0, 0, 5, 0, 25, 0, 30, "TSP_Bottle_01B", {{"productAlco_2", 1}}},
    {"alco_3", "", 15, 1, 0, 0, 10, 0, 30, 0, 30, "TSP_Bottle_02A", {{"productAlco_3", 0.4}}},
    {"alco_4", "", 16, 1, 0, 0, 10, 0, 30, 0, 30, "SM_Prop_Bar_Bottle_08", {{"productAlco_4", 0.4}}},
    {"alco_5", "", 20, 1, 0, 0, 12, 0, 35, 0, 30, "TSP_Bottle_03A", {{"productAlco_5", 0.5}}},
    {"alco_6", "", 17, 1, 0, 0, 15, 0, 35, 0, 30, "SM_Prop_Bar_Bottle_03", {{"productAlco_6", 0.2}}},
    {"alco_7", "", 19, 1, 0, 0, 10, 0, 30, 0, 30, "SM_Prop_Bar_Bottle_07", {{"productAlco_7", 0.2}}},
    {"alco_8", "", 23, 1, 0, 0, 12, 0, 30, 0, 30, "SM_Prop_Bar_Bottle_04", {{"productAlco_8", 0.2}}},
    {"alco_9", "", 15, 1, 0, 0, 8, 0, 35, 0, 10, "SM_Prop_Bar_Bottle_07", {{"productAlco_9", 0.1}}},
    {"alco_10", "", 26, 1, 0, 0, 15, 0, 35, 0, 30, "SM_Prop_Bar_Bottle_03", {{"productAlco_10", 0.2}}},
    {"alco_11", "", 26, 1, 0, 0, 20, 0, 30, 0, 30, "SM_Prop_Bar_Bottle_04", {{"productAlco_11", 0.2}}},
    {"alco_12", "", 23, 1, 0, 0, 15, 0, 30, 0, 10, "SM_Prop_Bar_Bottle_06", {{"productAlco_12", 0.1}}},
    {"alco_13", "", 100, 2, 0, 0, 40, 0, 30, 0, 30, "SM_Prop_Bar_Bottle_03", {{"productAlco_13", 0.2}}},
    {"alco_14", "", 3000, 3, 0, 0, 80, 0, 25, 0, 45, "TSP_Bottle_03A", {{"productAlco_14", 1}}},
};
// clang-format on

void setObject_Food(Food& dish, const char* model) {
    dish.setModel(displayModel(model));
}

// How a menu shows the model of a dish or a drink.
void placeOnMenu(Food& dish) {
    const std::string_view model = dish.id_item;
    // Only the plates are given a new placement; burgers, trays and pizzas keep the one from
    // setObject_Food. The match is on the start of the name, so a new numbered plate model is
    // tilted without any change here, while SM_Prop_Food_Tray_01_2 is not.
    if (model.starts_with("SM_Prop_Food_Plate_"))
        dish.setModel(displayModel(dish.id_item.c_str(), kPlate));
    else if (model.starts_with("TSP_Bottle_") || model.starts_with("SM_Prop_Bar_Bottle_"))
        dish.scale_item = kBottleScale;
    // Signs are compared by their whole name, so a new sign used on a menu needs its own entry in
    // kSignScales. Cappuccino, with the coffee sign, gets 0.13 this way.
    for (const auto& [sign, scale] : kSignScales)
        if (model == sign)
            dish.scale_item = scale;
}

// Gives a product the usual placement but the scale of its row. The scale is assigned after
// setModel so that the row's value stands, whatever the model brings with it.
void setObject_Product(ProductFood& product, const char* model, float scale) {
    product.setModel(displayModel(model));
    product.scale_item = scale;
}

// Takes a span so that the four row arrays, which differ in length, can share one function. The
// table is local until it is returned, and an empty span gives an empty menu.
Table<Food> makeMenu(std::span<const FoodRow> rows) {
    Table<Food> menu;
    for (const FoodRow& row : rows) {
        auto dish = std::make_shared<Food>(row.id);
        dish->nameFood = GlobalFunctions::locText(row.name);
        dish->price = row.price;
        dish->levelBuild = row.levelBuild;
        dish->levelCooking = row.levelCooking;
        dish->energy = row.energy;
        dish->emotions = row.emotions;
        dish->food = row.food;
        dish->intox = row.intox;
        dish->ccal = row.ccal;
        dish->time = row.minutes;
        // Has to come before placeOnMenu, which is given no model name and reads it from the
        // dish's id_item.
        setObject_Food(*dish, row.model);
        placeOnMenu(*dish);
        // Unused slots are skipped by their null id, so a dish may have no ingredients at all,
        // like food_16. Keep this loop after the assignments above: whatever setIngridients writes
        // to the dish is then not overwritten by the row.
        for (const Ingredient& ingredient : row.ingredients)
            if (ingredient.idProduct)
                dish->setIngridients(ingredient.idProduct, ingredient.count);
        addRow(menu, dish->id, dish);
    }
    return menu;
}

} // namespace

void DataGame_Fill::loadProducts() {
    // Unlike the menus, this table is refilled in place, so it is incomplete until the loop has
    // ended.
    DataGame::dict_Products.clear();
    for (const ProductRow& row : kProducts) {
        auto product = std::make_shared<ProductFood>(row.id);
        product->name = GlobalFunctions::locText(row.name);
        product->price = row.price;
        product->ccal = row.ccal;
        product->sale_market = row.sale_market;
        setObject_Product(*product, row.model, row.scale);
        addRow(DataGame::dict_Products, product->id, product);
    }
}

void DataGame_Fill::loadFood() {
    // The new menu is finished before the assignment, so the old one stays in place while the rows
    // are read. Nothing of it is merged into the new menu: dishes added to the table elsewhere are
    // gone after a load.
    DataGame::dict_Food = makeMenu(kDishes);
}

void DataGame_Fill::loadHospitalFood() {
    // These rows repeat ids of the main menu with a price of 0 and partly different values: the
    // Greek salad gives 50 food here and 45 there.
    DataGame::dict_Food_Hospital = makeMenu(kHospitalFood);
}

void DataGame_Fill::loadFastfood() {
    DataGame::dict_Fastfood = makeMenu(kFastfood);
}

void DataGame_Fill::loadAlco() {
    // Bar drinks use the same row type as dishes, with a cooking level of 0 and one ingredient
    // each.
    DataGame::dict_Alco = makeMenu(kBarDrinks);
}

} // namespace game
