/*
 * Requests advertisements from the network, keeps the loaded ones by kind in two dictionaries, and
 * turns a watched rewarded one into a boost. `loadADS` starts the network, and the dictionaries
 * fill as its answers arrive; until then the show methods find nothing and return. A rewarded show
 * ends in a callback that grants the reward, restores the hub's mode and requests the rewarded
 * kinds anew. The callbacks that use the manager hold a `Ref` to it and test it first, since they
 * can run after it is gone.
 */
#include "services/AdsManager.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DefaultsData.h"
#include "data/Items.h"
#include "data/PlayerData.h"
#include "panels/Panel_Moving.h"
#include "panels/Panel_PlayerMenu.h"
#include "platform/ads/AdNetwork.h"
#include "platform/storage/Settings.h"
#include "platform/system/System.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr int kRewardPoints = 2;
constexpr double kRefreshSeconds = 1;

std::string unitSetting(const char* name) {
    return Settings::text(name, name);
}

// Tells which kinds of points an advertisement may raise. The refused kinds are listed, so a kind
// newly added to `TypePoints` is accepted unless it is named here, and `getReward` then writes to
// its field.
bool canBeBoosted(TypePoints kind) {
    using enum TypePoints;
    return kind != none && kind != points_extraCharm && kind != points_cooking && kind != points_music &&
           kind != points_dance;
}

// Gives the screen only while its object exists and is active, else null, so that a closed panel
// is left alone.
template <class Screen>
Screen* shown(const GameObject* object) {
    return object && object->activeSelf() ? object->get<Screen>() : nullptr;
}

} // namespace

AdsManager::AdsManager()
    : everyDay_1_Android(unitSetting("everyDay_1_Android")), everyDay_1_iOS(unitSetting("everyDay_1_iOS")),
      rewardedAd_fullIndicators_1_Android(unitSetting("rewardedAd_fullIndicators_1_Android")),
      rewardedAd_getPlayerPoints_1_Android(unitSetting("rewardedAd_getPlayerPoints_1_Android")),
      rewardedAd_refuelAllCars_1_Android(unitSetting("rewardedAd_refuelAllCars_1_Android")),
      rewardedAd_getMoneyBonus_1_Android(unitSetting("rewardedAd_getMoneyBonus_1_Android")),
      rewardedAd_fullIndicators_1_iOS(unitSetting("rewardedAd_fullIndicators_1_iOS")),
      rewardedAd_getPlayerPoints_1_iOS(unitSetting("rewardedAd_getPlayerPoints_1_iOS")),
      rewardedAd_refuelAllCars_1_iOS(unitSetting("rewardedAd_refuelAllCars_1_iOS")),
      rewardedAd_getMoneyBonus_1_iOS(unitSetting("rewardedAd_getMoneyBonus_1_iOS")),
      test_adUnitId_Android(unitSetting("test_adUnitId_Android")), test_adUnitId_iOS(unitSetting("test_adUnitId_iOS")),
      test_adRewardedUnitId_Android(unitSetting("test_adRewardedUnitId_Android")),
      test_adRewardedUnitId_iOS(unitSetting("test_adRewardedUnitId_iOS")) {}

// Being in the dictionary means that the load succeeded; whether the advertisement can be shown at
// this moment is asked only in `ShowRewardedAd`. Without a scene control or a manager the answer
// is false.
bool AdsManager::offers(TypeAds type) {
    const SceneControl* sceneControl = SceneControl::find();
    return sceneControl && sceneControl->adsManager && sceneControl->adsManager->dict_rewardedADS.contains(type);
}

void AdsManager::loadADS() {
    if (DefaultsData::testModeVideo || !network)
        return;
    std::vector<std::string> testDevices;
    if (DefaultsData::testModeAds)
        testDevices.push_back(Settings::text("adTestDevice", "00000000000000000000000000000000"));
    // The requests wait for this callback, so that none goes out before the network has started.
    network->initialize(testDevices, [self = Ref(this)] {
        if (!self)
            return;
        self->load_rewardedADS();
        self->load_interstitialADS();
        logInfo("Ads loaded successfully.");
    });
}

void AdsManager::load_rewardedADS() {
    // Emptying the dictionary first withdraws every rewarded kind until its own request succeeds.
    // A kind whose request fails stays absent until a later reload.
    dict_rewardedADS.clear();
    LoadRewardedAd(rewardedAd_fullIndicators_1_Android, rewardedAd_fullIndicators_1_iOS, TypeAds::fullIndicators);
    LoadRewardedAd(rewardedAd_refuelAllCars_1_Android, rewardedAd_refuelAllCars_1_iOS, TypeAds::refuelAllCars);
    LoadRewardedAd(rewardedAd_getPlayerPoints_1_Android, rewardedAd_getPlayerPoints_1_iOS, TypeAds::getPlayerPoints);
    LoadRewardedAd(rewardedAd_getMoneyBonus_1_Android, rewardedAd_getMoneyBonus_1_iOS, TypeAds::getMoneyBonus);
}

void AdsManager::load_interstitialADS() {
    dict_interstitialADS.clear();
    LoadInterstitialAd(everyDay_1_Android, everyDay_1_iOS, TypeAds::everyDay);
}

AdRequest AdsManager::requestFor(AdFormat adFormat, const std::string& android, const std::string& iOS) const {
    const bool rewarded = adFormat == AdFormat::rewarded;
    const bool onIos = System::operatingSystem() == OperatingSystem::ios;
    std::string unit = onIos ? iOS : android;
    // The test mode overrides the given units: a rewarded request on iOS then takes
    // `test_adRewardedUnitId_iOS`, whatever its kind. Any system other than iOS is treated as
    // Android.
    if (DefaultsData::testModeAds)
        unit = rewarded ? (onIos ? test_adRewardedUnitId_iOS : test_adRewardedUnitId_Android)
                        : (onIos ? test_adUnitId_iOS : test_adUnitId_Android);
    return {adFormat, unit, Settings::text("adKeyword", "life-simulation")};
}

void AdsManager::LoadRewardedAd(const std::string& _adUnitId_Android, const std::string& _adUnitId_iOS, TypeAds type) {
    logInfo("Loading the rewarded ad.");
    const AdRequest request = requestFor(AdFormat::rewarded, _adUnitId_Android, _adUnitId_iOS);
    // The unit is copied into the callback, because `request` may be gone by the time a late
    // answer has to log it.
    network->load(request, [self = Ref(this), type, unit = request.unit](const AdLoad& load) {
        if (!load.ad) {
            logError(unit);
            logError("Rewarded ad failed to load an ad with error : " + load.message);
        } else if (self) {
            logInfo("Rewarded ad loaded with response : " + load.message);
            self->dict_rewardedADS[type] = load.ad;
            const SceneControl* sceneControl = SceneControl::find();
            // Only this kind has a button that is switched on here, once its advertisement has
            // loaded.
            if (type == TypeAds::fullIndicators && sceneControl && sceneControl->gameUI)
                sceneControl->gameUI->button_FullIndicators->setActive(true);
        }
    });
}

void AdsManager::LoadInterstitialAd(const std::string& _adUnitId_Android, const std::string& _adUnitId_iOS,
                                    TypeAds type) {
    logInfo("Loading the interstitial ad.");
    const AdRequest request = requestFor(AdFormat::interstitial, _adUnitId_Android, _adUnitId_iOS);
    network->load(request, [self = Ref(this), type, unit = request.unit](const AdLoad& load) {
        if (!load.ad) {
            logError(unit);
            logError("interstitial ad failed to load an ad with error : " + load.message);
        } else if (self) {
            logInfo("Interstitial ad loaded with response : " + load.message);
            self->dict_interstitialADS[type] = load.ad;
        }
    });
}

void AdsManager::ShowRewardedAd(TypeAds type, TypePoints type_points, double money_bonus) {
    // The local pointer keeps the advertisement alive while a reload below empties the dictionary.
    const std::shared_ptr<Ad> ad = findRow(dict_rewardedADS, type);
    if (!ad)
        return;
    // Kept so that the callback can put the mode back after the reward, whatever it has become in
    // the meantime.
    last_mode = hub().mode;
    if (!ad->canShow()) {
        // This call shows nothing and only asks for fresh advertisements; a new call is needed
        // once they have loaded.
        load_rewardedADS();
        return;
    }
    ad->show([self = Ref(this), type, type_points, money_bonus] {
        if (!self)
            return;
        AnalyticsManager::log("rewarded_ads_" + enumName(type));
        self->getReward(type, type_points, money_bonus);
        hub().mode = std::exchange(self->last_mode, modeGame::none);
        self->load_rewardedADS();
    });
}

void AdsManager::ShowInterstitialAd(TypeAds type) {
    const std::shared_ptr<Ad> ad = findRow(dict_interstitialADS, type);
    if (!ad)
        return;
    if (!ad->canShow()) {
        load_interstitialADS();
        return;
    }
    logInfo("Showing interstitial ad.");
    // No callback is passed, as this format grants nothing. The dictionary keeps its entry until
    // the next reload.
    ad->show({});
    AnalyticsManager::log("interstitial_ads_" + enumName(type));
}

// Grants the boost at once, but updates the open screens later. `type_points` matters only for
// `getPlayerPoints`, and `money_bonus` only for `getMoneyBonus`. A kind without a boost, such as
// `everyDay`, leaves through the default case and causes no refresh.
void AdsManager::getReward(TypeAds type, TypePoints type_points, double money_bonus) {
    if (!hasAvatar())
        return;
    PlayerData& player = playerData();
    switch (type) {
    case TypeAds::fullIndicators: player.energy = player.emotions = player.food = PlayerData::kFullNeed; break;
    case TypeAds::getPlayerPoints:
        if (canBeBoosted(type_points))
            *player.pointsField(type_points) += kRewardPoints;
        break;
    case TypeAds::refuelAllCars:
        for (const auto& [id, car] : player.cars)
            car->petrol = car->petrolMax;
        break;
    case TypeAds::getMoneyBonus: avatar().updateBalance(money_bonus); break;
    default: return;
    }
    callLater(kRefreshSeconds, &AdsManager::refreshScreens);
}

void AdsManager::refreshScreens() {
    // The call comes a second after the reward, so the avatar is checked again.
    if (!hasAvatar())
        return;
    if (auto* travel = shown<Panel_Moving>(gameUI().panel_Moving))
        travel->updateInfoCar();
    if (auto* playerScreen = shown<Panel_PlayerMenu>(gameUI().panel_PlayerMenu))
        playerScreen->updateParametrs();
}

} // namespace game
