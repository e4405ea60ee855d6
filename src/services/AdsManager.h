#pragma once

#include "data/Enums.h"
#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Ad;
class AdNetwork;
} // namespace platform

namespace game {

// Loads and shows advertisements, and grants the boosts of the rewarded ones. A boost is offered only while its kind is
// in `dict_rewardedADS`.
class AdsManager final : public Component {
public:
    using Ads = OrderedMap<TypeAds, std::shared_ptr<Ad>>;

    // Without one, nothing is ever loaded.
    Ref<AdNetwork> network;
    Ads dict_rewardedADS;
    Ads dict_interstitialADS;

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
    void LoadRewardedAd(TypeAds type);
    void LoadInterstitialAd(TypeAds type);
    void refreshScreens();

    modeGame last_mode = modeGame::none;
};

} // namespace game
