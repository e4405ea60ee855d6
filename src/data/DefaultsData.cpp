/*
 * Puts the run's flags and settings into their starting state and names the districts. reset
 * clears the flags, then reads the tuning numbers through a table that ties each setting's name to
 * its variable and bounds, and lastly the plain flags and texts. A number out of bounds is logged
 * and replaced by its default, so the rules work with values inside the limits.
 */
#include "data/DefaultsData.h"

#include "platform/storage/Settings.h"

#include <algorithm>
#include <array>

namespace game::DefaultsData {
namespace {

// A number that a setting may change, within bounds that the rules can work with.
template <class Number>
struct Tuning {
    const char* name;
    Number& value;
    double least;
    double most;
    // Copied when the table is built, before any setting is read. A later reset therefore returns
    // to the built-in number and not to one that an earlier read stored.
    Number fallback = value;

    void read() const {
        const double wanted = Settings::number(name, fallback);
        // A NaN fails both comparisons and so counts as unusable. The test is made on the double,
        // before the conversion, so a value too large for the type is not cast.
        const bool usable = wanted >= least && wanted <= most;
        if (!usable)
            logError(format("The setting \"{}\" must be from {} to {}, using its default", name, least, most));
        // For a whole number the cast drops the fraction: 6.9 becomes 6.
        value = usable ? static_cast<Number>(wanted) : fallback;
    }
};

// clang-format off
const Tuning<float> kTunings[] = {
    {"fastTime", fastTime, 1, 1440},
    {"fastTime_2", fastTime_2, 1, 1440},
    {"indicatorCoef_1", indicatorCoef_1, 0, 100},
    {"indicatorCoef_2", indicatorCoef_2, 0, 100},
    {"indicatorCoef_3", indicatorCoef_3, 0, 100},
    {"indicatorCoef_5", indicatorCoef_5, 0, 100},
    {"standartCaloriesFromCharmPoint", standartCaloriesFromCharmPoint, 1, 1e6},
    {"coefCcal", coefCcal, 1, 1e6},
    {"weightMaleMin", weightMaleMin, 1, 1000},
    {"weightMaleMax", weightMaleMax, 1, 1000},
    {"weightFemaleMin", weightFemaleMin, 1, 1000},
    {"weightFemaleMax", weightFemaleMax, 1, 1000},
};
// clang-format on
const Tuning<int> kPayRaiseTuning{"pointsWorkPayRaise", pointsWorkPayRaise, 1, 1e6};

void readTuning() {
    for (const Tuning<float>& tuning : kTunings)
        tuning.read();
    kPayRaiseTuning.read();
    // A body's heaviness is measured between the two bounds, so they must lie apart.
    weightMaleMax = std::max(weightMaleMax, weightMaleMin + 1);
    // Each bound is read on its own, so this must follow the reads. A minimum of 95 with the
    // maximum left at 90 makes the maximum 96.
    weightFemaleMax = std::max(weightFemaleMax, weightFemaleMin + 1);
}

} // namespace

void reset() {
    gender = sex::male;
    skinId = headId = firstLaunchName = namePlayerID_del = "";
    firstLaunchValue = 0;
    firstLaunchGame = saveUnreadable = gameLoaded = introMode = testModeGame = night = false;

    readTuning();
    testModeAds = Settings::flag("testModeAds", false);
    testModeVideo = Settings::flag("testModeVideo", false);
    controlPC = Settings::flag("controlPC", false);
    testModeMarker = Settings::text("testModeMarker", "zeta_river_hollow_fox");
    link_storePage = Settings::text("link_storePage", "https://vessandrix.example/store");
    link_otherGames = Settings::text("link_otherGames", "https://vessandrix.example/games");
    supportAddress = Settings::text("supportAddress", "support@vessandrix.example");
    webURL = Settings::text("webURL", "");
    privateCode = Settings::text("privateCode", "");
    publicCode = Settings::text("publicCode", "");
    // The fallback is the constant, not the variable's present value, so an earlier setting does
    // not outlast a reset.
    saveLibrary = Settings::text("saveLibrary", kSaveLibrary);
}

std::string getNameDistrict(int number) {
    // Translated later.
    constexpr std::array kNames{"Staten Island", "Bronx", "Queens", "Brooklyn", "Manhattan"};
    // District 1 is at index 0. std::ssize is signed, which keeps the comparison with number
    // signed too.
    return number >= 1 && number <= std::ssize(kNames) ? kNames[number - 1] : "";
}

} // namespace game::DefaultsData
