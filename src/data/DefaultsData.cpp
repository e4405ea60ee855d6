#include "data/DefaultsData.h"

#include "platform/storage/Settings.h"

#include <array>

namespace game::DefaultsData {

void reset() {
    gender = sex::male;
    skinId = headId = firstLaunchName = namePlayerID_del = "";
    firstLaunchValue = 0;
    firstLaunchGame = saveUnreadable = gameLoaded = introMode = testModeGame = night = false;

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
    saveLibrary = Settings::text("saveLibrary", kSaveLibrary);
}

std::string getNameDistrict(int number) {
    constexpr std::array kNames{"Staten Island", "Bronx", "Queens", "Brooklyn", "Manhattan"};
    return number >= 1 && number <= std::ssize(kNames) ? kNames[number - 1] : "";
}

} // namespace game::DefaultsData
