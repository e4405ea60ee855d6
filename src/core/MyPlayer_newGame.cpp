/*
 * Builds the record of a new game and applies the test mode. `buildNewGame` picks the starting
 * values by the chosen sex, fills the record, adds the first look and the goals, and saves at the
 * end so that the file holds them all. `setModeTestData` is separate: `onStart` calls it for new
 * and loaded records alike.
 */
#include "core/GameTime.h"
#include "core/LoadManager.h"
#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/Records.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Random.h"

namespace game {
namespace {

struct Beginner {
    game::sex sex;
    int charm;
    int strength;
    float calorieNorm;
    float weight;
    const char* hairstyle;
    const char* top;
    // Worn in the second and the third slot.
    const char* rest;
};

// clang-format off
constexpr Beginner kMan  {sex::male,   0, 25, 2000, 70, "Vormel_Male_Hairstyle_01A",   "Vormel_Male_Item_1_2", "Vormel_Male_Item_1"};
constexpr Beginner kWoman{sex::female, 5, 15, 1500, 50, "Vormel_Female_Hairstyle_10A", "Vormel_Female_Item_4", "Vormel_Female_Item_3"};
// clang-format on

std::shared_ptr<PlayerData> firstRecord(const Beginner& beginner) {
    auto player = std::make_shared<PlayerData>();
    // Comes first, so that the values below replace whatever it sets.
    player->fill_newGame();
    player->namePlayer = DefaultsData::firstLaunchName;
    // The name "Ann Lee" gives an id such as "AnnLee_427". `hasTestMarker` searches this id, so
    // the marker can come in with the name.
    player->namePlayerID = format("{0}_{1}", replaceAll(player->namePlayer, " ", ""), Random::range(100, 999));
    player->headId = DefaultsData::headId;
    player->skinId = DefaultsData::skinId;
    player->idHairstyle = beginner.hairstyle;
    player->sex = beginner.sex;
    player->points_charm = beginner.charm;
    player->points_strength = beginner.strength;
    player->ccalNorm = beginner.calorieNorm;
    player->weight = beginner.weight;

    player->currentDistrictID = LoadManager::kFirstDistrictScene;
    player->numberDistrict = 1;
    player->day = 1;
    player->dayWeek = 1;
    player->timeValue = GameTime::kFirstMorning;
    player->currentDayGift = 1;
    player->speedMove = 2;
    player->balance = 5000;
    player->food = 50;
    player->health = 100;
    player->energy = 80;
    player->emotions = 90;
    return player;
}

structClothesPlayer firstLook(const Beginner& beginner, const PlayerData& player) {
    structClothesPlayer look;
    look.idMainSet = "Set_10";
    look.list_extraSets = {{"ExtraSet_1", beginner.top}, {"ExtraSet_2", beginner.rest}, {"ExtraSet_3", beginner.rest}};
    look.idSkin = player.skinId;
    look.idHead = player.headId;
    look.idHairstyle = beginner.hairstyle;
    return look;
}

} // namespace

void MyPlayer::buildNewGame() {
    // The previous id is kept aside here, before the new one overwrites the preference further
    // down.
    if (Preferences::has("id_player"))
        DefaultsData::namePlayerID_del = Preferences::getString("id_player");
    DefaultsData::firstLaunchValue = 0;

    const Beginner& beginner = maleIsChosen() ? kMan : kWoman;
    player_data = firstRecord(beginner);
    // Needs `player_data` in place, since `save_Clothes` writes the look and its id into it.
    save_Clothes(firstLook(beginner, *player_data));
    Preferences::setString("id_player", player_data->namePlayerID);
    Preferences::setString("idHairstyle", beginner.hairstyle);
    Preferences::setString("idBeard", "");

    postScore();
    loadSetsOfGoalsAfterStartNewGame();
    saveData();
}

void MyPlayer::loadSetsOfGoalsAfterStartNewGame() {
    for (const auto& [id, model] : DataGame::dict_SetOfGoals) {
        auto list = std::make_shared<SetOfGoals>();
        list->fill(*model);
        // The marker is asked for as well as the flag, because `onStart` calls `setModeTestData`,
        // which raises the flag, after the new game is built.
        list->active = list->number == 1 || DefaultsData::testModeGame || hasTestMarker();
        // The list is refilled with tasks of its own, so that progress in them does not touch the
        // catalogue's. They are numbered afresh from 1: catalogue keys 2, 5 and 9 become 1, 2 and
        // 3.
        list->dict_targets.clear();
        for (const auto& [number, modelTarget] : model->dict_targets) {
            auto target = std::make_shared<Task>();
            target->fill(*modelTarget);
            addRow(list->dict_targets, static_cast<int>(list->dict_targets.size()) + 1, target);
        }
        addRow(player_data->setsOfGoals, list->id, list);
    }
}

bool MyPlayer::hasTestMarker() const {
    // An empty marker must be ruled out first, because an empty text is found in every id.
    return !DefaultsData::testModeMarker.empty() && contains(player_data->namePlayerID, DefaultsData::testModeMarker);
}

void MyPlayer::setModeTestData() {
    // The flag is raised here but not lowered, so it also holds for a record without the marker
    // that is started later in the same run.
    if (hasTestMarker())
        DefaultsData::testModeGame = true;
    if (!DefaultsData::testModeGame)
        return;

    PlayerData& player = *player_data;
    // These values are set again at each start of the avatar in test mode, over whatever the save
    // held.
    player.balance = 100'000'000;
    player.points_charm = 10'000;
    player.points_cooking = 3;
    for (int* points :
         {&player.points_intellect, &player.points_rhetoric, &player.points_totalWork, &player.points_sales,
          &player.points_IT, &player.points_business, &player.points_design, &player.points_popularity})
        *points = 1000;
}

} // namespace game
