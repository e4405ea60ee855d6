/*
 * Builds one well-filled PlayerData by hand, on top of the catalogue it loads first. Later steps
 * lean on earlier ones: companies take the job set near the top, and cars stand at the last home
 * made. Companies enter the record as the catalogue's own objects, while goal lists are copied.
 */
#pragma once

#include "data/DataGame.h"
#include "data/Records.h"

namespace game {

// A record from late in a game, from a freshly loaded catalogue: 5 homes, 10 companies, 10 cars, 30 contacts, and every
// book, course and goal list.
inline std::shared_ptr<PlayerData> lateGameRecord() {
    DataGame::loadData();
    auto player = std::make_shared<PlayerData>();
    player->namePlayer = "Алёна";
    player->sex = sex::female;
    player->day = 412;
    // Minutes since midnight: 754 = 12 * 60 + 34, so 12:34.
    player->timeValue = 754;
    player->balance = 1234567.25;
    player->nextDateGift = {DateTime::fromDate(2027, 1, 31).ticks, DateTime::Kind::local};
    player->bankData->setSummCredit(1000, 1);
    player->jobData = DataGame::dict_Jobs.at("job_11");
    player->books = DataGame::dict_Books;
    player->courses = DataGame::dict_Courses;
    player->clothes["look"] = {.idLook = "look", .list_extraSets = {{"ExtraSet_1", "Coat"}}, .points_charm = 3};

    for (int number = 1; number <= 5; ++number) {
        auto home = std::make_shared<Build>();
        home->idBuild = format("home_{}", number);
        home->typeBuild = typeBuilds::house;
        for (const auto& [id, product] : DataGame::dict_Products)
            home->inv_products[id] = std::make_shared<ProductFood>(id);
        for (const auto& [id, goods] : DataGame::dict_HomeGoods)
            player->homeItems[home->idBuild].push_back(goods);
        // After the loop currentBuild is home_5, the last one assigned, and the cars below take it
        // over.
        player->realty[home->idBuild] = player->currentBuild = home;
    }
    for (int number = 1; number <= 10; ++number) {
        const auto& company = DataGame::dict_Companies.at(format("company_{}", number));
        // This and the next step change the catalogue's own company, which the record then shares.
        company->loadUpgrades();
        company->jobs["job_11"] = player->jobData;
        player->companies[company->id] = company;

        auto car = std::make_shared<Car>();
        car->fill(*DataGame::dict_Cars.at("Car_5A"));
        car->currentBuild = player->currentBuild;
        // Ten cars remain only if each has an idCar of its own; an equal one would replace the car
        // before it.
        player->cars[car->idCar] = car;
    }
    for (int number = 1; number <= 30; ++number) {
        const std::string id = format("Human_{}", number);
        player->contacts[id] = {.id = id,
                                .nameHuman = DataGame::getName(sex::male),
                                .typeRapport = typeRapport::friend_,
                                .interests = {"art", "casino"},
                                .structInterestsHuman = {{"art", interest::art}, {"casino", interest::casino}}};
    }
    for (const auto& [id, list] : DataGame::dict_SetOfGoals) {
        const auto& copy = player->setsOfGoals[id] = std::make_shared<SetOfGoals>(*list);
        // Copying the list copied its pointers to the targets too. New tasks replace them, filed
        // under their number instead of the catalogue's key, so progress in the record leaves the
        // catalogue's tasks alone.
        copy->dict_targets.clear();
        for (const auto& [key, target] : list->dict_targets)
            copy->dict_targets[target->number] = std::make_shared<Task>(*target);
    }
    return player;
}

} // namespace game
