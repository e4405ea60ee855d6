#pragma once

#include "data/Enums.h"
#include "data/Prelude.h"

// The game's settings, each of which "settings.json" may change under its own name, and the flags of the current run.
namespace game::DefaultsData {

// The tuning settings.
// Game minutes a second, during long actions and during short ones.
inline float fastTime = 60;
inline float fastTime_2 = 30;
// Lost each game minute: energy; food and intoxication; emotions; a need while another is low, and health.
inline float indicatorCoef_1 = 1.0f / 12;
inline float indicatorCoef_2 = 5.0f / 36;
inline float indicatorCoef_3 = 1.0f / 21;
inline float indicatorCoef_5 = 1.0f / 9;
inline float standartCaloriesFromCharmPoint = 1000;
inline int pointsWorkPayRaise = 6;
// Calories over or under the daily norm to a step of weight.
inline float coefCcal = 500;
inline float weightMaleMin = 70;
inline float weightMaleMax = 110;
inline float weightFemaleMin = 50;
inline float weightFemaleMax = 90;

// The choices of character creation.
inline sex gender = sex::male;
inline std::string skinId;
inline std::string headId;
inline std::string firstLaunchName;

// 1 from "Begin" until the new game has been built.
inline int firstLaunchValue = 0;
// A new game was begun during this run.
inline bool firstLaunchGame = false;
// A district could not start for want of a readable save, and the main menu has yet to say so.
inline bool saveUnreadable = false;
// No scene is being loaded.
inline bool gameLoaded = false;
inline bool introMode = false;
inline bool testModeGame = false;
// The street lights are on.
inline bool night = false;
// The previous game's leaderboard entry, until it is deleted.
inline std::string namePlayerID_del;

// More settings.
// Advertisements come from the test units; none is ever loaded.
inline bool testModeAds = false;
inline bool testModeVideo = false;
// No joystick on the screen.
inline bool controlPC = false;
// A leaderboard id that contains it switches the test mode on.
inline std::string testModeMarker;
inline std::string link_storePage;
inline std::string link_otherGames;
inline std::string supportAddress;
// The leaderboard's base address, write code and read code.
inline std::string webURL;
inline std::string privateCode;
inline std::string publicCode;
// The library that the save file names for the game's own classes.
inline constexpr char kSaveLibrary[] = "Vessandrix, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline std::string saveLibrary = kSaveLibrary;

// Begins a run: every flag takes its first value, and the settings are read.
void reset();

inline constexpr int kDistricts = 5;
// In English; empty for a number that no district has.
std::string getNameDistrict(int number);

} // namespace game::DefaultsData
