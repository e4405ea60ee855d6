/*
 * Offers a sum of money for a rewarded advertisement and keeps the offer in step with what
 * AdsManager has ready. fill() computes bonus_money, and action_getMoneyBonus() passes that stored
 * sum on.
 */
#include "panels/Panel_Offers_Ads.h"

#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/PlayerData.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

#include <algorithm>

namespace game {
namespace {

// A balance of 100000 gives 2000. Below 12500 the least bonus applies, and above 250000 the
// greatest.
constexpr double kPercentOfBalance = 2;
constexpr double kLeastBonus = 250;
constexpr double kGreatestBonus = 5000;

} // namespace

void Panel_Offers_Ads::fill() {
    const bool offered = AdsManager::offers(TypeAds::getMoneyBonus);
    bonus_money = offered ? std::clamp(playerData().balance * kPercentOfBalance / 100, kLeastBonus, kGreatestBonus) : 0;
    value_getMoneyBonus->setText(format("{}{}$", offered ? "+" : "", truncateToInt(bonus_money)));
    button_getMoneyBonus->setActive(offered);
}

// Refills when the availability changes, not on each frame, so the sum stands still while one
// offer lasts.
void Panel_Offers_Ads::onUpdate() {
    if (hasAvatar() && AdsManager::offers(TypeAds::getMoneyBonus) != button_getMoneyBonus->activeSelf())
        fill();
}

void Panel_Offers_Ads::action_getMoneyBonus() {
    sounds().playDrop();
    // A zero sum is how fill() records that nothing is offered.
    if (bonus_money > 0)
        hub().adsManager->ShowRewardedAd(TypeAds::getMoneyBonus, TypePoints::none, bonus_money);
}

void Panel_Offers_Ads::closeAction() {
    sounds().playClick();
    hide();
}

} // namespace game
