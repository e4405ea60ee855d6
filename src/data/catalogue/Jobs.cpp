/*
 * Fills DataGame::dict_Jobs with the vacancies of the first district and adapts their requirements
 * to the player. The player's rhetoric is turned into a percentage once per load, and every
 * requirement of every job is lowered by it. The results are stored as plain numbers, so a later
 * change in rhetoric shows only after the jobs are loaded again.
 */
#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

using enum TypePoints;

// Each point of rhetoric takes one percent off every requirement, up to this many.
constexpr int kGreatestDiscount = 20;

// One vacancy. The requirements here are the full ones, before any discount.
struct JobRow {
    // Written out rather than counted, so rows can be moved without changing a job's id. The
    // numbers need not be continuous, and 21 is not used; a new row needs a number that no other
    // row has.
    int number;
    const char* name;
    // Has to match the id of a company exactly, as it is copied into the job unchecked.
    const char* idCompany;
    lineOfWork line;
    typeJob type;
    double profitDay;
    WorkDays workDays;
    // The second hour can be smaller than the first, as in {22, 6} for the Barman and the DJ.
    // Subtracting one from the other does not give the length of such a shift.
    WorkTimes workTimes;
    PointsRow requirements;
};

// Translated later.
// clang-format off
constexpr JobRow kJobs[] = {
    {1, "Ticket Controller", "id_d1_bowling_1", lineOfWork::none, typeJob::ticketController, 115, {5, 2}, {10, 18}, {}},
    {2, "Cleaner", "id_d1_gameClub_1", lineOfWork::none, typeJob::roomCleaner, 126, {3, 2}, {10, 18}, {}},
    {3, "Concierge", "id_d1_restaurant_1", lineOfWork::none, typeJob::hostess, 141, {4, 2}, {11, 19}, {{{points_charm, 5}}}},
    {4, "Cashier", "id_d1_supermarket_4", lineOfWork::sales, typeJob::seller, 100, {5, 2}, {9, 17}, {{{points_sales, 5}}}},
    {5, "Assistant Manager", "id_d1_office_4", lineOfWork::sales, typeJob::manager, 135, {5, 2}, {9, 18}, {{{points_totalWork, 15}, {points_sales, 15}}}},
    {6, "Manager", "id_d1_office_1", lineOfWork::sales, typeJob::manager, 229, {3, 2}, {10, 20}, {{{points_totalWork, 60}, {points_sales, 60}, {points_rhetoric, 10}}}},
    {7, "Lead Manager", "id_d1_office_5", lineOfWork::sales, typeJob::manager, 344, {3, 2}, {10, 20}, {{{points_totalWork, 130}, {points_sales, 135}, {points_rhetoric, 30}}}},
    {8, "Developer Junior", "id_d1_office_2", lineOfWork::IT, typeJob::developer, 120, {5, 2}, {9, 18}, {{{points_IT, 5}}}},
    {9, "DBMS Administrator", "id_d1_office_1", lineOfWork::IT, typeJob::DBMSAdministrator, 149, {5, 2}, {9, 18}, {{{points_IT, 15}, {points_totalWork, 15}}}},
    {10, "Developer Middle", "id_d1_office_2", lineOfWork::IT, typeJob::developer, 264, {5, 2}, {10, 19}, {{{points_IT, 65}, {points_totalWork, 70}, {points_intellect, 12}}}},
    {11, "Developer Senior", "id_d1_office_3", lineOfWork::IT, typeJob::developer, 400, {5, 2}, {10, 19}, {{{points_IT, 145}, {points_totalWork, 150}, {points_intellect, 45}}}},
    {12, "Assistant Designer", "id_d1_boutique_2", lineOfWork::design, typeJob::designer, 118, {5, 2}, {10, 18}, {{{points_design, 5}}}},
    {13, "Designer", "id_d1_office_2", lineOfWork::design, typeJob::designer, 139, {5, 2}, {10, 18}, {{{points_design, 15}, {points_totalWork, 15}}}},
    {14, "Senior designer", "id_d1_gameClub_1", lineOfWork::design, typeJob::leadDesigner, 250, {5, 2}, {9, 18}, {{{points_totalWork, 50}, {points_design, 55}, {points_intellect, 10}}}},
    {15, "Hostess", "id_d1_cafe_1", lineOfWork::none, typeJob::hostess, 129, {4, 2}, {10, 20}, {}},
    {16, "Waiter", "id_d1_cafe_1", lineOfWork::none, typeJob::waiter, 156, {3, 1}, {10, 20}, {{{points_totalWork, 15}}}},
    {17, "Barman", "id_d1_bar_2", lineOfWork::none, typeJob::barman, 185, {3, 2}, {22, 6}, {{{points_totalWork, 30}}}},
    {18, "Cook", "id_d1_fastfood_1", lineOfWork::none, typeJob::cook, 145, {3, 2}, {10, 22}, {{{points_cooking, 1}}}},
    {19, "Sous-chef", "id_d1_restaurant_1", lineOfWork::showBusiness, typeJob::chef, 200, {4, 2}, {10, 20}, {{{points_cooking, 2}, {points_totalWork, 50}}}},
    {20, "Chef", "id_d1_restaurant_1", lineOfWork::showBusiness, typeJob::chef, 340, {4, 2}, {10, 20}, {{{points_cooking, 3}, {points_totalWork, 100}, {points_popularity, 50}}}},
    {22, "DJ", "id_d1_nightClub_1", lineOfWork::showBusiness, typeJob::dj, 295, {3, 1}, {22, 6}, {{{points_charm, 40}, {points_totalWork, 45}, {points_music, 2}}}},
    {23, "Assistant Judge", "id_d1_districtAdministration_1", lineOfWork::politics, typeJob::assistantJudge, 245, {5, 2}, {10, 19}, {{{points_totalWork, 70}, {points_intellect, 15}, {points_popularity, 30}}}},
    {24, "Press Secretary", "id_d1_districtAdministration_1", lineOfWork::politics, typeJob::pressSecretary, 370, {4, 1}, {11, 20}, {{{points_totalWork, 135}, {points_popularity, 65}, {points_rhetoric, 25}}}},
    {25, "District Chairman", "id_d1_districtAdministration_1", lineOfWork::politics, typeJob::districtChairman, 560, {5, 2}, {10, 18}, {{{points_totalWork, 240}, {points_popularity, 150}, {points_intellect, 125}}}},
    {26, "Beginner fitness instructor", "id_d1_fitness_1", lineOfWork::sport, typeJob::fitnessInstructor, 179, {3, 2}, {10, 20}, {{{points_charm, 20}}}},
    {27, "Fitness instructor", "id_d1_fitness_2", lineOfWork::sport, typeJob::fitnessInstructor, 270, {3, 2}, {10, 20}, {{{points_charm, 60}, {points_popularity, 15}}}},
    {28, "Stylist", "id_d1_beautySalon_1", lineOfWork::none, typeJob::stylist, 185, {3, 2}, {10, 20}, {{{points_totalWork, 25}, {points_charm, 5}, {points_popularity, 5}}}},
    {29, "Boutique Manager", "id_d1_boutique_2", lineOfWork::sales, typeJob::managerButik, 174, {4, 2}, {10, 20}, {{{points_totalWork, 35}, {points_charm, 15}, {points_rhetoric, 10}}}},
};
// clang-format on

// `discount` is in percent.
void fillJob(const JobRow& row, int discount) {
    auto job = std::make_shared<Job>();
    // The id comes from the row's own number, so the DJ is job_22 although it stands in the 21st
    // row.
    job->id = format("job_{}", row.number);
    job->name = GlobalFunctions::locText(row.name);
    job->idCompany = row.idCompany;
    // Fixed, in line with the table, where every company id begins with id_d1_.
    job->numberDistrict = 1;
    job->lineOfWork = row.line;
    job->typeJob = row.type;
    // Pay is taken as it stands; the discount touches only the requirements.
    job->profitDay = row.profitDay;
    job->workDays = row.workDays;
    job->workTimes = row.workTimes;
    // The multiplication has to come first: (100 - discount) / 100 by itself is an integer
    // division and gives 0 for any discount above 0. With a discount of 20, the Manager's 60
    // points of sales become 60 * 80 / 100 = 48. Requirements in rhetoric are lowered too, so the
    // Lead Manager's 30 become 24.
    for (const auto& [key, points] : pointsTable(row.requirements))
        addRow(job->requirements, key, points * (100 - discount) / 100);
    addRow(DataGame::dict_Jobs, job->id, job);
}

} // namespace

// Each call makes new Job objects, so a pointer kept from an earlier load still shows the old
// requirements.
void DataGame_Fill::loadJobs(const MyPlayer* myPlayer) {
    // Without a player the full requirements apply; with one, player_data must be set. Rhetoric of
    // 7 gives 7 percent and 35 gives 20. The lower bound keeps negative rhetoric from raising the
    // requirements.
    const int discount = myPlayer ? std::clamp(myPlayer->player_data->points_rhetoric, 0, kGreatestDiscount) : 0;
    DataGame::dict_Jobs.clear();
    for (const JobRow& row : kJobs)
        fillJob(row, discount);
}

} // namespace game
