#pragma once

#include "data/Enums.h"
#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Ad;
class AdNetwork;
enum class AdFormat;
struct AdRequest;
} // namespace platform

namespace game {

// Loads and shows advertisements, and grants the boosts of the rewarded ones. A boost is offered only while its kind is
// in `dict_rewardedADS`.
class AdsManager final : public Component {
public:
    using Ads = OrderedMap<TypeAds, std::shared_ptr<Ad>>;

    // Without one, nothing is ever loaded.
    Ref<AdNetwork> network;
    // The advertising units of each kind and platform, and the network's test units. Each is the setting of its own
    // name, whose default is that name.
    std::string everyDay_1_Android, everyDay_1_iOS;
    std::string rewardedAd_fullIndicators_1_Android, rewardedAd_getPlayerPoints_1_Android,
        rewardedAd_refuelAllCars_1_Android, rewardedAd_getMoneyBonus_1_Android;
    std::string rewardedAd_fullIndicators_1_iOS, rewardedAd_getPlayerPoints_1_iOS, rewardedAd_refuelAllCars_1_iOS,
        rewardedAd_getMoneyBonus_1_iOS;
    std::string test_adUnitId_Android, test_adUnitId_iOS, test_adRewardedUnitId_Android, test_adRewardedUnitId_iOS;
    Ads dict_rewardedADS;
    Ads dict_interstitialADS;

    AdsManager();

    // Whether the hub's manager has a rewarded advertisement of that kind ready.
    static bool offers(TypeAds type);

    // Starts the network, then requests every kind.
    void loadADS();
    // The reward follows only if the player watches to the end.
    void ShowRewardedAd(TypeAds type, TypePoints type_points = TypePoints::none, double money_bonus = 0);
    void ShowRewardedAd_RefuelAllCars() { ShowRewardedAd(TypeAds::refuelAllCars); }
    void ShowInterstitialAd(TypeAds type);
    void getReward(TypeAds type, TypePoints type_points, double money_bonus);

private:
    void load_rewardedADS();
    void load_interstitialADS();
    void LoadRewardedAd(const std::string& _adUnitId_Android, const std::string& _adUnitId_iOS, TypeAds type);
    void LoadInterstitialAd(const std::string& _adUnitId_Android, const std::string& _adUnitId_iOS, TypeAds type);
    // The unit to request: the test unit in the test mode, else the given unit of this platform.
    AdRequest requestFor(AdFormat adFormat, const std::string& android, const std::string& iOS) const;
    void refreshScreens();

    modeGame last_mode = modeGame::none;
};

} // namespace game
