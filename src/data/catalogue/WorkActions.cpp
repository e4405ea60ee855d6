/*
 * Builds the list of work a player can do in their current job. A constant table holds the jobs'
 * tasks; getWorkActionsFromPlaces picks the rows whose job matches the player's, turns hours into
 * minutes and scales the points, then publishes the list. The table itself is never changed: the
 * scaling depends on the player's day and is worked out anew on each call.
 */
#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "data/catalogue/ActionList.h"

namespace game {
namespace {

using enum typeJob;

// Multiplies the points of every row, on any day, on top of the early-days factor. Changing it
// shifts all jobs by the same proportion, while the table keeps its round numbers.
constexpr double kWorkFactor = 1.15;
// Work goes faster in a game's first days.
constexpr int kLastEarlyDay = 10;
// Stacks with kWorkFactor. A row of 30 points gives 30 * 1.2 * 1.15 = 41.4 up to and including the
// last early day, and 30 * 1 * 1.15 = 34.5 from the day after.
constexpr double kEarlyDaysFactor = 1.2;

// One task of one job. It is an aggregate filled by position, so the order of the fields must
// match the order of the values in the table below. A new field belongs at the end with a default,
// or every row has to be edited.
struct WorkRow {
    // The key the rows are chosen by. Several rows carry the same job, and each match becomes its
    // own action, so a job gains a task simply by gaining a row.
    typeJob job;
    // Goes into the action exactly as written here. The same name may appear under several jobs,
    // such as "Serve customers", so it does not identify a row by itself.
    const char* name;
    // Game hours the task takes. Neither factor touches this value: early days give more points
    // for the same time, not a shorter task.
    double hours;
    // Points for the whole task before scaling, not per hour. A row of 2 hours and 25 points
    // yields 12.5 an hour, one of 3 hours and 30 points only 10, so both numbers have to be
    // weighed together when balancing a job.
    double points;
    // Rows that name no model fall back to the empty string, never to a null pointer, so the value
    // can be handed on without a check here.
    const char* model = "";
};

// Translated later.
// clang-format off
constexpr WorkRow kWorkActions[] = {
    {manager, "Filling out contracts", 2, 25, "SM_Prop_Computer_Printer_02"},
    {manager, "Advising clients", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {manager, "Calling clients", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {seller, "Stacking shelves", 2, 25, "SM_Prop_ShoppingCart_01_Insert_01"},
    {seller, "Serve customers", 3, 30, "TSP_Register_01A"},
    {seller, "Make inventory", 2, 20, "SM_Prop_ShoppingCart_01_Insert_01"},
    {iceRinkCarDriver, "Machine maintenance", 2, 25},
    {iceRinkCarDriver, "Clean the ice rink 2 hours", 2, 30},
    {iceRinkCarDriver, "Filling the ice rink 3 hours", 3, 40},
    {ticketController, "Serve customers", 3, 30, "TSP_Register_01A"},
    {ticketController, "Ticket control", 2, 25, "SM_Prop_Shop_Scanner_01"},
    {ticketController, "Working with equipment", 2, 25, "SM_Prop_Shop_Cash_Register_06"},
    {mechanic, "Monitor the equipment", 2, 25},
    {mechanic, "Troubleshooting of equipment", 3, 35},
    {mechanic, "Equipment maintenance", 2, 30},
    {fitnessInstructor, "Customer training", 2, 30, "SM_Prop_Gym_Spin_Bike_01"},
    {fitnessInstructor, "Make a training plans", 2, 30, "TSP_Book_01A"},
    {fitnessInstructor, "Gym duty", 3, 35, "SM_Prop_Gym_Dumbbell_05"},
    {cashier, "Serve customers", 3, 35},
    {cashier, "Stacking shelves", 2, 25},
    {cashier, "Inventory of goods", 3, 30},
    {cook, "To wash a dishes", 2, 20, "SM_Prop_Food_Plate_01_111"},
    {cook, "Cooking soups", 3, 30, "SM_Prop_Kitchen_Pot_01"},
    {cook, "Cooking hot dishes", 3, 30, "SM_Prop_Food_Plate_01_8"},
    {generalManagerFood, "Meet VIP guests", 2, 25},
    {generalManagerFood, "Invite VIP guests", 3, 35},
    {generalManagerFood, "Working with staff", 3, 30},
    {hostess, "Table reservations", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {hostess, "Deliver menus to guests", 2, 25, "TSP_Book_01B"},
    {hostess, "Answer calls", 2, 25, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {waiter, "Deliver food", 3, 30, "SM_Prop_Food_Tray_01_3"},
    {waiter, "To wash a dishes", 2, 20, "SM_Prop_Food_Plate_01_111"},
    {waiter, "Guest service", 3, 30, "TSP_Book_01B"},
    {ITAdministrator, "Refilling printers", 2, 25},
    {ITAdministrator, "Setting up computers", 3, 30},
    {ITAdministrator, "Computer repair", 3, 30},
    {interiorDesigner, "Advising clients", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {interiorDesigner, "Draw design", 3, 30, "SM_Prop_Computer_Laptop_04"},
    {interiorDesigner, "Draw sketches", 2, 25, "SM_Prop_Art_06"},
    {designer, "Advising clients", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {designer, "Draw design", 3, 30, "SM_Prop_Computer_Laptop_04"},
    {designer, "Draw sketches", 2, 25, "SM_Prop_Art_06"},
    {roomCleaner, "Cleaning of premises", 3, 30, "SM_Prop_Floor_Polisher_01"},
    {roomCleaner, "Take out the trash", 3, 25, "SM_Prop_Trash_Bags_01"},
    {roomCleaner, "Washing windows", 2, 20, "SM_Prop_Mirror_Tall_02"},
    {barman, "Pour drinks", 3, 30, "SM_Prop_Bar_Bottle_03"},
    {barman, "Wipe glasses", 2, 20, "SM_Prop_Food_Cup_06_2"},
    {barman, "Guest service", 3, 25, "TSP_Book_01B"},
    {dancerGoGo, "Perform Go-go on stage", 3, 30},
    {dancerGoGo, "Rehearsal of a performance number", 2, 25},
    {dj, "Play a House Music set", 2, 30, "SM_Prop_Music_Turntable_01"},
    {dj, "Play a RnB Music set", 2, 30, "SM_Prop_Music_Turntable_01"},
    {dj, "Play a Trance Music set", 2, 30, "SM_Prop_Music_Turntable_01"},
    {administratorMarket, "Inventory of goods", 3, 30},
    {administratorMarket, "Working with staff", 2, 25},
    {administratorMarket, "Bookkeeping", 3, 30},
    {directorMarket, "Ensuring of the sales plan", 3, 30},
    {directorMarket, "Ensuring prices for products", 3, 30},
    {directorMarket, "Direct management of the team", 3, 30},
    {managerButik, "Lay out clothes", 3, 30, "SM_Prop_Clothes_Shirt_Set_01"},
    {managerButik, "Inventory of goods", 2, 25, "SM_Prop_Warehouse_Boxes_Stacked_02"},
    {managerButik, "Serve visitors", 3, 30, "SM_Prop_Clothes_Folded_03"},
    {developer, "Writing code", 3, 30, "SM_Prop_Computer_Laptop_03"},
    {developer, "Write technical tasks", 3, 30, "TSP_Book_01A"},
    {developer, "Work with customers", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {DBMSAdministrator, "Working with database", 3, 30, "SM_Prop_Computer_Laptop_01"},
    {DBMSAdministrator, "Server setting", 3, 30, "SM_Prop_Shop_Cash_Register_04"},
    {DBMSAdministrator, "Process optimization", 3, 30, "SM_Prop_Computer_Laptop_02"},
    {HeadITDepartment, "Write technical tasks", 3, 30},
    {HeadITDepartment, "Working with staff", 2, 25},
    {HeadITDepartment, "Conference with customers", 3, 30},
    {HeadSalesDepartment, "Working with VIP clients", 3, 30},
    {HeadSalesDepartment, "Working with staff", 2, 25},
    {HeadSalesDepartment, "Conference with customers", 3, 30},
    {leadDesigner, "Advising VIP clients", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {leadDesigner, "Draw design", 3, 30, "SM_Prop_Computer_Laptop_03"},
    {leadDesigner, "Working with staff", 2, 25, "TSP_Book_01A"},
    {assistantJudge, "Examination of claims", 3, 30, "TSP_Book_01A"},
    {assistantJudge, "Organization of meetings", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {assistantJudge, "Preparation of documents", 3, 30, "SM_Prop_Computer_Printer_02"},
    {pressSecretary, "Organization of meetings", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {pressSecretary, "Handling complaints", 3, 30, "TSP_Book_01A"},
    {pressSecretary, "Preparation of articles", 3, 30, "SM_Prop_Computer_Printer_02"},
    {districtChairman, "Organizational meetings", 3, 30, "SM_Prop_Computer_Phone_Cordless_02_2"},
    {districtChairman, "Bookkeeping", 3, 30, "TSP_Book_01A"},
    {districtChairman, "Conference", 3, 30, "SM_Prop_Shop_Table_04"},
    {stylist, "Cut clients' hair", 3, 30, "SM_Prop_Barber_Scissors_01"},
    {stylist, "Do hair coloring", 3, 30, "SM_Prop_Barber_Chair_01_2"},
    {stylist, "Do hairstyles", 3, 30, "SM_Prop_Barber_Hair_Dryer_01"},
    {dealerCasino, "Working at poker table", 3, 30},
    {dealerCasino, "Working at Blackjack table", 3, 30},
    {dealerCasino, "Working at roulette table", 3, 30},
    {actor, "Learn your lines", 2, 25},
    {actor, "Shooting in episodes", 3, 30},
    {actor, "Role rehearsal", 3, 30},
    {qualityController, "Product compliance tracking", 3, 30},
    {qualityController, "Conducting statistical processing", 3, 30},
    {qualityController, "Participation in research", 3, 30},
    {headOfSecurityService, "Video monitoring of poker tables", 3, 30},
    {headOfSecurityService, "Video monitoring of blackjack tables", 3, 30},
    {headOfSecurityService, "Give instructions to employees", 2, 20},
    {mainLifeguard, "Monitor the safety in the children's zone", 3, 30},
    {mainLifeguard, "Monitor the safety in the recreation area", 3, 30},
    {mainLifeguard, "Conduct instruction", 2, 25},
    {directorCinema, "Tracking of promotional products", 3, 30},
    {directorCinema, "To form a repertoire of films", 3, 30},
    {directorCinema, "Document management", 3, 30},
    {chef, "Menu creation", 3, 30, "TSP_Book_01B"},
    {chef, "Cooking dishes", 3, 30, "SM_Prop_Kitchen_Pot_01"},
    {chef, "Kitchen management", 3, 30, "SM_Prop_Kitchen_Stove_Oven_01"},
    {tvHost, "Participation in the filming of a TV program", 3, 30},
    {tvHost, "Communication with the audience and viewers", 3, 30},
    {tvHost, "TV program rehearsal", 3, 30},
    {soundEngineer, "Recording music tracks", 3, 30},
    {soundEngineer, "Selection of sound solutions", 3, 30},
    {soundEngineer, "Working with phonograms", 3, 30},
    {directorSales, "Negotiations with suppliers and buyers", 3, 30},
    {directorSales, "Budget execution control", 3, 30},
    {directorSales, "Drawing up long-term strategic plans", 3, 30},
    {mayorCity, "Urban management", 3, 30},
    {mayorCity, "Implementation of regulatory legal acts", 3, 30},
    {mayorCity, "Review reports and reports of managers", 3, 30},
};
// clang-format on

} // namespace

// Scans the whole table instead of stopping at the first match, because a job's rows need not
// stand together. Matching actions are added in table order.
Table<ActionMyPlayer> DataGame::getWorkActionsFromPlaces(MyPlayer& myPlayer) {
    // Player data and, further down, the job data are dereferenced unchecked, so both must be set
    // before this is called.
    const PlayerData& player = *myPlayer.player_data;
    // The comparison includes the last early day: day 10 still gets 1.2, day 11 gets 1. The factor
    // is fixed before the loop, so all tasks of one list are scaled alike.
    const double factor = player.day <= kLastEarlyDay ? kEarlyDaysFactor : 1;
    ActionList list;
    // Called once and whatever the job is, before any task is added. It therefore also runs for a
    // job that has no row in the table.
    list.offerFullIndicators();
    for (const WorkRow& row : kWorkActions) {
        // A job without rows is no error: each row is passed over, and the list is published
        // without work from this table.
        if (row.job != player.jobData->typeJob)
            continue;
        // The id is asked from the list for each action, so ids depend on what was added earlier
        // and not on the row's position in the table. The reference is used only to finish this
        // action before the next one is filled.
        ActionMyPlayer& action = list.fillAction(list.nextId(), row.name, typeActions::work, row.model);
        action.time = minutesOf(row.hours);
        // The product is formed in double and narrowed to float once at the end. It is not rounded
        // to whole points, so 25 becomes 28.75 on an ordinary day.
        action.work = static_cast<float>(row.points * factor * kWorkFactor);
    }
    // Has to come last, once time and work have been set on every action.
    return list.publish();
}

} // namespace game
