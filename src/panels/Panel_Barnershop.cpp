/*
 * Draws a random look onto the avatar, prices it by the shop's level, and on purchase writes it to
 * the player's record and the preferences. The two ids and the price stay behind as the current
 * offer, so generateLookAction has to run before buyAction. Until a purchase, the player's record
 * keeps its old ids.
 */
#include "panels/Panel_Barnershop.h"

#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "world/AnimationController.h"

#include <algorithm>

namespace game {
namespace {

// In a salon of level 1.
constexpr double kHairstylePrice = 100;
constexpr double kBeardPrice = 20;

constexpr float kMoodPerHundred = 10;
constexpr float kExcitedSeconds = 1.4f;
constexpr float kBlowKissSeconds = 2.2f;

} // namespace

void Panel_Barnershop::generateLookAction() {
    sounds().playSwipe();
    GameObject& model = avatar().object();
    const bool man = playerData().sex == sex::male;
    avatar().hideAllClothes(model, true);
    // The draw gives 0 or 1, so half of the men's looks have a beard; otherwise the id becomes
    // empty and an earlier beard is forgotten.
    idBeard = man && Random::range(0, 2) == 0 ? wearAnyOf(model.findChild(MyPlayer::kBeards)) : "";
    idHairstyle = wearAnyOf(model.findChild(MyPlayer::hairstylesOf(playerData().sex)));

    const int factor = std::max(playerData().currentBuild->levelBuild, 1);
    // A level 3 salon asks 3 * (100 + 20) = 360 with a beard and 300 without.
    currentPriceSet = factor * (kHairstylePrice + (idBeard.empty() ? 0 : kBeardPrice));
    text_Price->setText(GlobalFunctions::moneyText(currentPriceSet));
    updateEnabledButtons();
}

void Panel_Barnershop::buyAction() {
    sounds().playCheers();
    if (idHairstyle.empty())
        return;
    PlayerData& player = playerData();
    player.idHairstyle = idHairstyle;
    // An empty id is stored too, so a look without a beard replaces a bearded one.
    player.idBeard = idBeard;
    Preferences::setString("idHairstyle", idHairstyle);
    Preferences::setString("idBeard", idBeard);
    player.count_hairstyle += 1;
    completePurchase(kMoodPerHundred);

    auto& animation = *avatar().object().get<AnimationController>();
    if (player.sex == sex::male)
        animation.setAnimation(enumName(TypeAnimations::Animation_Excited), kExcitedSeconds);
    else
        animation.setAnimation(enumName(TypeAnimations::Animation_BlowKiss), kBlowKissSeconds);
}

} // namespace game
