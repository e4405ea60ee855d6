/*
 * Works out which actions the player can choose from at the moment: either the answers in a
 * running dialog or what a building offers. For a building, a PlaceOffer gathers actions from
 * fixed rows, the DataGame catalogues and the player's own belongings, and adjusts prices to the
 * building's level and to treating a date. Both paths collect into an ActionList and publish it as
 * a table at the end. The answers path also changes the person spoken to, as it may restart their
 * dialog.
 */
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "data/catalogue/ActionList.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

using enum typeBuilds;
using GlobalFunctions::locText;

// The only district whose supermarkets sell everything.
constexpr int kLuxuryDistrict = 5;
// Each stake is offered on both colours, which makes six bets.
constexpr double kStakes[] = {10, 100, 1000};
// Refuelling takes these 9 minutes however much petrol goes in.
constexpr double kRefuelHours = 0.15;
// Reading goes on in stretches until the book is done.
constexpr double kReadingHours = 60;
constexpr float kReadingEmotions = 5;
// Keeps sleep from shrinking to nothing in buildings with a high energyRecoveryTime.
constexpr float kShortestSleepMinutes = 5;
constexpr float kRhetoricLineSize = 28;

// One action with a fixed duration in one kind of place. Price is the base price, before the
// building's level and a date are counted.
struct TimedRow {
    typeBuilds place;
    const char* name;
    double hours;
    float emotions;
    // Negative for workouts, which use energy up.
    float energy;
    double price;
    int status;
    const char* model = "";
    // Only workouts have these.
    float calories = 0;
    // Rows without an id get the next free one from the list. The workouts carry their own, so
    // theirs stay the same wherever the rows stand.
    const char* id = nullptr;
};

constexpr char kBowlingBall[] = "SM_Prop_LargeSign_BowlingBall_01_2";
constexpr char kCinemaScreen[] = "SM_Prop_Computer_TV_Wall_01_2";

// Translated later.
// clang-format off
constexpr TimedRow kTimedActions[] = {
    {hotel, "Relax in a Standart room", 12, 0, 100, 60, 1},
    {hotel, "Relax in the Suite", 11, 20, 100, 120, 1},
    {hotel, "Relax in the Luxe room", 10, 40, 100, 250, 3},
    {hotel, "Relax in the Business room", 9, 70, 100, 500, 4},
    {hotel, "Relax in the President room", 8, 100, 100, 1000, 5},
    {theatre, "Watch Drama", 3, 40, 0, 36, 1},
    {theatre, "Watch a Comedy", 2.5, 50, 0, 32, 1},
    {theatre, "Watch the Musical", 3, 70, 0, 61, 1},
    {theatre, "Watch Tragedy", 3, 35, 0, 43, 1},
    {iceRink, "Ice skating 1 hour", 1, 20, 0, 38, 0},
    {iceRink, "Ice skating 2 hours", 2, 40, 0, 70, 0},
    {iceRink, "Ice skating 3 hours", 3, 60, 0, 100, 0},
    {bowling, "Play 1 hour", 1, 15, 0, 30, 0, kBowlingBall},
    {bowling, "Play 2 hours", 2, 35, 0, 50, 0, kBowlingBall},
    {bowling, "Play 3 hours", 3, 60, 0, 70, 0, kBowlingBall},
    {cinema, "Watch a comedy", 1.5, 25, 0, 35, 0, kCinemaScreen},
    {cinema, "Watch drama", 1.8, 15, 0, 28, 0, kCinemaScreen},
    {cinema, "Watch an action movie", 1.5, 20, 0, 33, 0, kCinemaScreen},
    {cinema, "Watch sci-fi", 2, 23, 0, 31, 0, kCinemaScreen},
    {cinema, "Watch horror", 1.5, 12, 0, 24, 0, kCinemaScreen},
    {gameClub, "Arcade game", 1, 20, 0, 30, 1, "SM_Prop_Arcade_Machine_Basic_01"},
    {gameClub, "Sport game", 1, 20, 0, 30, 1, "SM_Prop_Arcade_Machine_Snow_01"},
    {gameClub, "Starship game", 1, 20, 0, 30, 1, "SM_Prop_Arcade_Machine_Snow_01"},
    {gameClub, "Horror game", 1, 20, 0, 30, 1, "SM_Prop_Arcade_Machine_Zombie_01"},
    {museum, "Visit an exhibition of paintings", 1, 15, 0, 0, 1},
    {museum, "Visit the dinosaur exhibit", 1, 15, 0, 0, 1},
    {museum, "Visit the exhibition of mummies", 1, 15, 0, 0, 1},
    {museum, "Visit an exhibition of weapons", 1, 15, 0, 0, 1},
    {museum, "Visit the sculpture exhibition", 1, 15, 0, 0, 1},
    {aquaPark, "Ride water slides", 1, 25, 0, 0, 1},
    {aquaPark, "Relax in the sauna complex", 1, 20, 0, 0, 1},
    {aquaPark, "Relax in the Jacuzzi", 1, 20, 0, 0, 1},
    {nightClub, "Dance", 0.5, 10, 0, 0, 0, "SM_Prop_Music_Turntable_01"},
    {fitness, "Treadmill", 1, 0, -20, 0, 0, "SM_Prop_Gym_Tredmill_01", 200, "Action_workout_1"},
    {fitness, "Exercise Bike", 0.5, 7, -10, 0, 0, "SM_Prop_Gym_Spin_Bike_01", 100, "Action_workout_2"},
    {fitness, "Gym leg press", 0.5, 5, -10, 0, 0, "SM_Prop_Gym_Leg_Press_01", 120, "Action_workout_3"},
    {fitness, "Gym bench press", 0.5, 5, -10, 0, 0, "SM_Prop_Gym_Bench_Press_01", 110, "Action_workout_4"},
    {fitness, "Deadlift", 0.5, 5, -10, 0, 0, "SM_Prop_Gym_Bar_Bell_Preset_01", 120, "Action_workout_5"},
    {fitness, "Gym cross trainer", 0.5, 0, -10, 0, 0, "SM_Prop_Gym_Cross_Trainer_01", 145, "Action_workout_6"},
    {hospital, "Sleep", 10, 0, 100, 0, 0, "TSP_Bed_01A"},
    {hospital, "Watch TV", 1, 10, 0, 0, 0, "SM_Prop_Computer_TV_02"},
};
// clang-format on

bool dateJoinsIn(typeBuilds place) {
    // In these places the partner takes part in the timed action; elsewhere the action is not tied
    // to them.
    return place == iceRink || place == bowling || place == cinema || place == nightClub;
}

// Gives a pointer to a shared catalogue, which the caller does not own, or null where nothing is
// served. Places can share a menu: a bowling alley sells the fast food list.
const Table<Food>* menuOf(typeBuilds place) {
    switch (place) {
    case fastfood:
    case bowling: return &DataGame::dict_Fastfood;
    case cafe:
    case restaurant: return &DataGame::dict_Food;
    case bar:
    case nightClub: return &DataGame::dict_Alco;
    case hospital: return &DataGame::dict_Food_Hospital;
    default: return nullptr;
    }
}

// Answers that need rhetoric are shown even when the player lacks it, but inactive and with the
// need in red below the text. With a need of 7 and 5 points, the answer ends in "(Rhetoric 7)".
void addAnswer(ActionList& list, const std::string& key, const DialogOption& option, int rhetoric) {
    ActionMyPlayer& action = list.fillAction(key, option.text, typeActions::answer);
    action.type_dialog = option.typeDialog;
    action.interest = option.interest;
    action.build_ = option.place;
    // No need for rhetoric leaves the answer as fillAction made it.
    if (option.needRhetoric < 1)
        return;
    action.extraAction = true;
    action.active = rhetoric >= option.needRhetoric;
    const std::string need = action.active ? "" : format("({} {})", locText("Rhetoric"), option.needRhetoric);
    action.nameAction += "\n" + GlobalFunctions::getFormattedString(need, kRhetoricLineSize, "red");
}

// Changes the person: at step 1 or below the dialog is started afresh, so its options are built
// again on every call until the step moves on. From step 2 the options already in structDialog are
// used.
Table<ActionMyPlayer> answersTo(Human& person, const PlayerData& player) {
    if (person.stepDialog <= 1) {
        person.stepDialog = 1;
        // Without this, options from an earlier talk could stay among the new ones.
        person.structDialog.clear();
        person.getDialog();
    }
    ActionList list;
    for (const auto& [key, option] : person.structDialog) {
        if (option.text.empty())
            continue;
        // An option that passes this check brings a finished action, which is added as it is and
        // without a look at rhetoric.
        if (DataGame::checkActionNull(option.action))
            list.add(option.action);
        else
            addAnswer(list, key, option, player.points_rhetoric);
    }
    // Talks by phone and on a meeting get no way to finish from here.
    if (person.typeEventDialog != typeEventDialog::mobile && person.typeEventDialog != typeEventDialog::meeting)
        // Translated later.
        list.fillAction(list.nextId(), "Finish", typeActions::back);
    return list.publish();
}

// Lists what one building offers the player.
class PlaceOffer {
public:
    // Keeps references to the building and the player data, so both must outlive the offer, and
    // player_data must be set. The partner may be null. Only a male player who treats a partner
    // who is not male pays for two.
    PlaceOffer(const Build& build, const MyPlayer& myPlayer, bool treat)
        : build_(build), player_(*myPlayer.player_data), partner_(myPlayer.human_dating),
          onDate_(myPlayer.mode_meeting),
          paysForTwo_(treat && partner_ && player_.sex == sex::male && partner_->sex != sex::male) {}

    // Meant to be called once per object, since the actions pile up in list_. The flags for books
    // and food matter only in a home, apart from the way back that they add in any place.
    Table<ActionMyPlayer> list(typeBuilds place, bool showBooks, bool showFood, bool showDrinks) {
        if (showBooks || showFood)
            list_.fillAction(list_.nextId(), locText("Back"), typeActions::back, "FX_Arrow_01");
        if (place != supermarket && place != bookstore)
            list_.offerFullIndicators();

        switch (place) {
        case supermarket: addGroceries(); break;
        case bookstore: addBooksForSale(); break;
        case casino: addBets(); break;
        case gasStation: addRefuelling(); break;
        case apartment:
        case house: addHome(showBooks, showFood, showDrinks); break;
        // Both sources can apply: a cinema has only timed actions, a cafe only a menu, and a night
        // club has both.
        default: addTimedActions(place); getFoodAndAlcoFromOtherPlaces(place);
        }
        return list_.publish();
    }

private:
    // Levels 0 and 1 leave prices alone, then the factor jumps: level 2 gives 1.2 and level 5
    // gives 1.5.
    double levelFactor() const { return build_.levelBuild < 2 ? 1 : 1 + build_.levelBuild / 10.0; }
    // In a cinema of level 3, a ticket of 35 costs 35 * 1.3 * 2 = 91 when the player treats a
    // date.
    double priceFactor() const { return levelFactor() * (paysForTwo_ ? 2 : 1); }

    void addTimedActions(typeBuilds place) {
        for (const TimedRow& row : kTimedActions) {
            if (row.place != place)
                continue;
            // Hospital names are translated here; the others go in as they stand in the table.
            ActionMyPlayer& action =
                list_.fillAction(row.id ? row.id : list_.nextId(), place == hospital ? locText(row.name) : row.name,
                                 typeActions::action, row.model);
            action.time = minutesOf(row.hours);
            action.emotions = row.emotions;
            action.energy = row.energy;
            action.calories = row.calories;
            // The game club charges its table price whatever its level, and also with a date.
            action.price = place == gameClub ? row.price : priceFactor() * row.price;
            action.status = row.status;
            if (dateJoinsIn(place))
                action.human_commonAction = partner_;
        }
    }

    // Common start for dishes that are bought and dishes cooked at home. Callers then set the
    // price and whatever else differs.
    ActionMyPlayer& addDish(const std::shared_ptr<Food>& dish) {
        ActionMyPlayer& action = list_.fillAction(dish->id, dish->nameFood, typeActions::food);
        action.fillDataFood(dish);
        action.setModel(*dish);
        return action;
    }

    void getFoodAndAlcoFromOtherPlaces(typeBuilds place) {
        const Table<Food>* menu = menuOf(place);
        if (!menu)
            return;
        for (const auto& [id, dish] : *menu) {
            // A building serves only dishes up to its own level, so a better one has a longer
            // menu.
            if (dish->levelBuild > build_.levelBuild)
                continue;
            ActionMyPlayer& action = addDish(dish);
            // Replaces the food type set by addDish, which stays in place for dishes at home.
            action.type = typeActions::action;
            action.actionWitnTime = false;
            // Follows the level alone; treating a date does not double the price of a dish.
            action.price = levelFactor() * dish->price;
            action.status = dish->levelBuild;
        }
    }

    void addGroceries() {
        // Borrowed pointers into dict_Products, used only within this call, so that sorting leaves
        // the catalogue alone.
        std::vector<const ProductFood*> products;
        // Products not marked for the market are sold only in the luxury district.
        for (const auto& [id, product] : DataGame::dict_Products)
            if (product->sale_market || build_.numberDistrict == kLuxuryDistrict)
                products.push_back(product.get());
        // Sorted for display by name; products with equal names keep the order of the catalogue.
        std::stable_sort(products.begin(), products.end(),
                         [](const ProductFood* a, const ProductFood* b) { return nameComesBefore(a->name, b->name); });
        for (const ProductFood* product : products) {
            ActionMyPlayer& action = list_.fillAction(product->id, product->name, typeActions::product);
            action.price = priceFactor() * product->price;
            action.setModel(*product);
        }
    }

    ActionMyPlayer& addBook(const std::string& id, const std::shared_ptr<Book>& book) {
        ActionMyPlayer& action = list_.fillAction(id, book->nameBook, typeActions::book);
        action.book_ = book;
        action.setModel(*book);
        return action;
    }

    void addBooksForSale() {
        for (const auto& [id, book] : DataGame::dict_Books) {
            ActionMyPlayer& action = addBook(id, book);
            // Books cost the same everywhere, as neither the level nor a date is counted.
            action.price = book->price;
            action.time = book->time;
        }
    }

    void addBets() {
        // Translated later.
        for (const auto& [name, type] :
             {std::pair{"Put on black", typeActions::putOnBlack}, std::pair{"Put on red", typeActions::putOnRed}}) {
            for (const double stake : kStakes) {
                ActionMyPlayer& action = list_.fillAction(list_.nextId(), name, type);
                action.price = stake;
                action.status = 1;
            }
        }
    }

    // Fills up all of the player's cars that stand at the current building in one action. Without
    // a current building no car counts.
    void addRefuelling() {
        double litres = 0;
        for (const auto& [id, car] : player_.cars)
            if (player_.currentBuild && car->idBuild == player_.currentBuild->idBuild)
                litres += car->petrolMax - car->petrol;
        // A litre costs 1 before the factors. Two cars short of 40 and 14.5 litres at level 2 give
        // 54.5 * 1.2 = 65.4, so 65.
        const double price = roundHalfEven(priceFactor() * litres);
        // Full tanks, or a gap so small that its price rounds to 0, give no action.
        if (price == 0)
            return;
        ActionMyPlayer& action = list_.fillAction(list_.nextId(), locText("Refuel"), typeActions::refuelCar);
        action.time = minutesOf(kRefuelHours);
        action.price = price;
    }

    // One view at a time: books win over food, and food covers drinks as well. With showDrinks
    // alone nothing is added; the furniture shows only when no flag is set.
    void addHome(bool showBooks, bool showFood, bool showDrinks) {
        if (showBooks) {
            addOwnedBooks();
        } else if (showFood) {
            getFoodAndAlcoFromApartment(DataGame::dict_Food);
            getFoodAndAlcoFromApartment(DataGame::dict_Alco);
        } else if (!showDrinks) {
            if (!player_.books.empty())
                list_.fillAction("button_my_books", locText("Books"), typeActions::books, "TSP_Books_01B");
            // Furniture is kept by building, and a home without any has no entry, which is why the
            // lookup may come back empty.
            if (const auto items = player_.homeItems.find(build_.idBuild); items != player_.homeItems.end())
                for (const auto& item : items->second)
                    addHomeItem(*item);
        }
    }

    void addOwnedBooks() {
        for (const auto& [id, book] : player_.books) {
            ActionMyPlayer& action = addBook(id, book);
            action.time = minutesOf(kReadingHours);
            action.emotions = kReadingEmotions;
        }
    }

    // The building's energyRecoveryTime is a percentage taken off the bed's time: 600 minutes with
    // 25 become 450. Negative values count as 0, and from 100 up only the shortest sleep is left.
    float sleepMinutes(const HomeGoods& bed) const {
        const float share = 1 - std::max(build_.energyRecoveryTime, 0.0f) / 100;
        return std::max(bed.time * share, kShortestSleepMinutes);
    }

    void addHomeItem(const HomeGoods& item) {
        const bool isBed = item.typeItem == typeItem::bed;
        // The bed is not offered during a meeting.
        if (isBed && onDate_)
            return;
        // Goods of a known kind get a fixed id built from that kind, while the rest are told apart
        // by a running one.
        std::string id = list_.nextId("Action_place_homeGoods");
        if (item.typeItem != typeItem::none)
            id = "Action_place_" + enumName(item.typeItem);
        ActionMyPlayer& action = list_.fillAction(id, item.nameAction, item.typeAction);
        action.homeGoods = true;
        action.energy = item.energy;
        action.emotions = item.emotions;
        action.food = item.food;
        action.calories = item.calories;
        action.time = isBed ? sleepMinutes(item) : item.time;
        action.typeItem = item.typeItem;
        action.human_commonAction = partner_;
        action.setModel(item);
    }

    // Alone, one ingredient in stock is enough to list a dish, and the list shows what is missing. A date is offered
    // only what can really be cooked.
    bool offersToCook(const Food& dish, const Build& home) const {
        // These starting values mean that a dish without ingredients is never offered, as hasAny
        // stays false. If a dish needs 3 of a product and the home holds 1, hasAny is true and
        // hasAll false: it is listed for a player alone, but not with a partner.
        bool hasAny = false;
        bool hasAll = true;
        for (const auto& [id, amount] : dish.dict_Ingridients) {
            const auto stock = findRow(home.inv_products, id);
            hasAny = hasAny || stock;
            hasAll = hasAll && stock && stock->count >= amount;
        }
        // The cooking level is checked only with a partner; alone, a dish above the player's level
        // is still listed.
        return hasAny && (!partner_ || (hasAll && player_.points_cooking >= dish.levelCooking));
    }

    void getFoodAndAlcoFromApartment(const Table<Food>& menu) {
        // Stock is read from the player's own record of this building, not from build_. If the
        // player does not own it, no dish is listed.
        const auto home = findRow(player_.realty, build_.idBuild);
        for (const auto& [id, dish] : menu) {
            if (!home || !offersToCook(*dish, *home))
                continue;
            ActionMyPlayer& action = addDish(dish);
            // The ingredients are already the player's, so cooking costs no money.
            action.price = 0;
            action.human_treat = partner_;
        }
    }

    // Members are initialised in the order of these declarations. paysForTwo_ is worked out from
    // player_ and partner_, so it has to stay below them.
    const Build& build_;
    const PlayerData& player_;
    Human* const partner_;
    const bool onDate_;
    const bool paysForTwo_;
    ActionList list_;
};

} // namespace

// Entry point for both kinds of list. Without a scene control the result is an empty table.
Table<ActionMyPlayer> DataGame::getActionsFromPlaces(typeBuilds typeBuild, const Build* build, MyPlayer& myPlayer,
                                                     bool showBooks, bool showFood, bool showDrinks, bool treat) {
    const SceneControl* sceneControl = SceneControl::find();
    if (!sceneControl)
        return {};
    // A dialog takes precedence over the building, except when treating: then the person is still
    // chosen, but the player needs to see what the place sells.
    if (sceneControl->type_place == TypePlace::dialog && sceneControl->choosedHuman && !treat)
        return answersTo(*sceneControl->choosedHuman, *myPlayer.player_data);
    // Stands in when there is no building. It has to be a named variable, because the offer keeps
    // a reference to it until the list is done.
    const Build street;
    return PlaceOffer(build ? *build : street, myPlayer, treat).list(typeBuild, showBooks, showFood, showDrinks);
}

} // namespace game
