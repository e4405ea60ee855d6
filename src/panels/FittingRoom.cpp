/*
 * Puts a working avatar on the shop's stage while the panel shows, and settles the purchase of a
 * look. onEnable records whether it moved the avatar, and onDisable undoes the move only in that
 * case.
 */
#include "panels/FittingRoom.h"

#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "world/BuildObject.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr float kCircleSeconds = 1.5f;

} // namespace

void FittingRoom::updateEnabledButtons() {
    Shopping::labelOffer(*buttonBuy, GlobalFunctions::locText("Buy"), currentPriceSet);
}

void FittingRoom::onEnable() {
    workerOnStage_ = hasAvatar() && avatar().mode_visible == modeVisiblePlayer::insideInABuilding;
    if (!workerOnStage_)
        return;
    avatar().setPosition(pointPlayer->position(), pointPlayer);
    GlobalFunctions::hideSkinnedMesh(avatar().object(), true);
}

void FittingRoom::onDisable() {
    // The exchange comes first, so the flag is cleared even when no avatar or building is left to
    // return to.
    if (!std::exchange(workerOnStage_, false) || !hasAvatar() || !avatar().current_buildObject)
        return;
    avatar().setPosition(avatar().current_buildObject->effect_open_pos, hub().pointMyPlayer);
    avatar().addClothes();
    GlobalFunctions::hideSkinnedMesh(avatar().object(), false);
}

std::string FittingRoom::wearAnyOf(const GameObject* group) {
    // A missing group counts as empty; the pick needs at least one child.
    if (!group || group->childCount() == 0)
        return "";
    GameObject* variant = Random::pick(group->childView());
    // Switches the drawn child on and leaves its siblings as they are.
    variant->setActive(true);
    return variant->name();
}

void FittingRoom::completePurchase(float moodPerHundred) {
    avatar().updateBalance(-currentPriceSet);
    float& mood = playerData().emotions;
    // The division keeps fractions: a price of 250 at 4 per hundred adds 10. The sum is capped at
    // a full need.
    mood = std::min(mood + static_cast<float>(currentPriceSet / 100 * moodPerHundred), PlayerData::kFullNeed);
    // Saved after the balance and the mood have changed, so both are covered.
    avatar().saveData();
    avatar().addClothes();

    buttonBuy->interactable = false;
    playPurchaseEffect(*buttonBuy);
    sceneData().createEffect(typeEffect::circle, nullptr, avatar().object().position(), kCircleSeconds);
}

} // namespace game
