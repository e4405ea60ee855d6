#pragma once

#include "platform/base/Reflection.h"

// The game's shared vocabulary. Values are saved as numbers and names serve as keys, so members are only ever added at
// the end, and their spelling stays. `enumName` and `enumFromName` convert.
namespace game {

// Places and buildings.

NAMED_ENUM(typeBuilds, none, apartment, house, bank, hotel, supermarket, butik, carDealirship, fastfood, cafe,
           gasStation, bar, nightClub, bookstore, office, fitness, hospital, gameClub, museum, theatre, iceRink,
           bowling, cinema, aquaPark, goodsStore, university, restaurant, barbershop, casino, park,
           districtAdministration, cityHall, courthouse, filmStudio, tvStudio)

NAMED_ENUM(sizeBuilds, none, small, middle, big, extraBig)

NAMED_ENUM(TypePlace, none, main, metro, taxi, my_cars, butik, barbershop, dealership, player_menu, panel_menu, realty,
           dialog)

// Actions and items.

NAMED_ENUM(typeActions, none, action, books, product, work, dialog, food, food_menu, drinks, book, quitMyJob, lecture,
           taxi, refuelCar, sitInCar, getOutCar, ads_FullIndicators, answer, putOnBlack, putOnRed, comeInBuild, back)

NAMED_ENUM(typeItem, none, product, clothes, book, bed, tv, gameConsole, refrigerator, couch)

NAMED_ENUM(TypePoints, none, points_totalWork, points_sales, points_IT, points_business, points_design,
           points_popularity, points_charm, points_extraCharm, points_intellect, points_rhetoric, points_cooking,
           points_music, points_dance)

NAMED_ENUM(typeUpgrade, none, profit, tax, extraPointBusiness, extraPointIntellect, extraPointSphere,
           extraPointPopularity)

NAMED_ENUM(typeEffect, none, firework, circle, crystall)

// Work.

NAMED_ENUM(lineOfWork, none, IT, sales, design, showBusiness, politics, sport)

NAMED_ENUM(typeJob, none, manager, seller, iceRinkCarDriver, ticketController, mechanic, fitnessInstructor, cashier,
           cook, generalManagerFood, hostess, waiter, ITAdministrator, interiorDesigner, roomCleaner, barman,
           dancerGoGo, dj, administratorMarket, directorMarket, managerButik, leadManagerButik, developer,
           DBMSAdministrator, HeadITDepartment, HeadSalesDepartment, leadDesigner, designer, assistantJudge,
           pressSecretary, districtChairman, stylist, operationSpecialist, dealerCasino, administratorHotel, actor,
           qualityController, headOfSecurityService, mainLifeguard, directorCinema, chef, tvHost, soundEngineer,
           directorSales, mayorCity)

NAMED_ENUM(answer, none, yes, no)

// People and conversation.

NAMED_ENUM(sex, none, male, female)

NAMED_ENUM(interest, none, cars, bikes, travels, nature, art, fitness, shootingGallery, movies, bars, nightClubs,
           shopping, bowling, karts, restaurants, hookah, iceRink, museum, theaters, casino)

NAMED_ENUM(typeDialog, none, hello, fun, history, compliment, insult, mockery, ignore, touch, touch_2, smile, contacts,
           name, done, interest, hobby, kiss, kiss_2, aboutSelf, persistence, offetToSee, place_home, place, time_1,
           time_2, time_3, whatsapp, discontent, commonInterest, sex, talkAboutInterest, tease, treat, finish,
           finishMobile, finishDate, usePlaceAction, extraAction_1, extraAction_2, extraAction_3, extraAction_4,
           extraAction_5)

NAMED_ENUM(typeRapport, none, familiar, friend_, boss, subordinate, lover, lover_, boyfriend, girlfriend, colleague)

NAMED_ENUM(typeVisualSympathy, veryBad, bad, normal, good, veryGood, ideal)

NAMED_ENUM(statusDialog, none, end, contacts, contacts_, seeTime, noSee, timeMeet, placeMeet, waitMeet, sex)

NAMED_ENUM(typeEventDialog, none, firstDialog, mobile, meeting)

NAMED_ENUM(TypeAnimations, Idle, Animation_Excited, Animation_Drunk, Animation_BlowKiss, Animation_Talk_1,
           Animation_Talk_2, Animation_Talk_3, Animation_Talk_Negative_1, Animation_Kiss_Female_1,
           Animation_Kiss_Male_1, Animation_Talk_Phone_1, Animation_Smile_1, Animation_blushes_1,
           Animation_Kiss_Female_2, Animation_Kiss_Male_2, Animation_Run, Animation_Walk, Animation_Walk_Male,
           Animation_Walk_Female, Animation_Walk_Drunk, Animation_Run_Drunk)

NAMED_ENUM(modeHuman, none, hideCar, hide, idle, walk, drugWalk, talking, waitTalking, talkingPhone, placeMeet, meeting,
           kiss_1, kiss_2, sex)

NAMED_ENUM(ModeUnit, none, idle, run, walk)

// Player and game modes.

NAMED_ENUM(modeGame, none, doAction, freeMap, openedMenu, openedPanel, hospital, showLocation, followForHuman,
           followToTargetPlace, meeting, books, food_menu)

NAMED_ENUM(ModeGameScene, none, pause, game, game_menu, menu)

NAMED_ENUM(modePlayer, none, hide, talking, waitTalking, talkingPhone, meeting, questMode, insideInABuilding)

NAMED_ENUM(modeVisiblePlayer, none, insideInABuilding, showPlayerInsideABuilding)

// Tutorial, goals and rewards.

NAMED_ENUM(typeOfTarget, none, findFriends, relationships, visitPlaces, winCasino, addContacts, datings,
           points_any_career, points_charm, points_intellect, points_rhetoric, points_cooking, points_music,
           points_dance, points_totalWork, points_sales, points_IT, points_business, points_design, points_popularity,
           readBooks, completeCources_level_1, completeCources_level_2, completeCources_level_3, buy_cources_level_1,
           buyLooks, changeHairstyle, buyLookFor, buyApartments, buyHouses, buyCars, buySportcar, haveMoney,
           haveMoneyInterestInBank, buyHomegoods, buyCompanies, upgradeCompany_level_1, upgradeCompany_level_5,
           upgradeCompany_level_10, becomeMayor, becomeActor, becomeTVHost, getJob, getJobProfit, workDays,
           salaryIncrease, rentApartment, buy_groceries_chicken, buy_groceries_buns, buy_groceries_eggs,
           buy_groceries_fries, buy_groceries_juice, buy_refrigerator, buy_tv, buy_couch)

NAMED_ENUM(TypeEvent, none, begin_game, open_panel, timeValue, work_profit, work_days, contacts, day, type_place,
           type_buildObject, work_place, buy_products, buy_book, buy_car, buy_apartment, buy_house, buy_look,
           buy_hairstyle, get_mood, get_energy, get_food, get_drunk, get_work_plan, get_dialogues, complete_listGoals,
           complete_tutorial, read_book, complete_course, earn_money, points_charm, points_intellect, points_rhetoric,
           points_cooking, points_music, points_dance, points_totalWork, points_sales, points_IT, points_business,
           points_design, points_popularity, workout_calories, buy_course, closed_panel, opened_panel)

NAMED_ENUM(TypeBranch, none, bar, fitness, cafe, fastfood, nightClub, boutique, salon, restaurant, gameClub, bowling,
           cinema)

NAMED_ENUM(TypeTask, none, quest, tutorial, randomQuest, mainTask, dynamic_tutorial, everydayTask)

NAMED_ENUM(TypeAds, none, everyDay, fullIndicators, getPlayerPoints, refuelAllCars, getMoneyBonus)

} // namespace game
