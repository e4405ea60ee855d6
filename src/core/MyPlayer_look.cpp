/*
 * Turns the names and numbers in the player's record into what is seen of the avatar. A character
 * model carries every garment, hairstyle and accessory as a child of some group, so dressing means
 * hiding all variants and then switching on those that the current look and the record name.
 * Weight becomes a heaviness percentage for the body. `mode_visible` decides whether the avatar is
 * shown, and placing it goes through `setPosition`, which handles the character controller.
 */
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "platform/physics/CharacterController.h"
#include "world/BuildObject.h"
#include "world/ModularCharacter.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kSetCount = 11;
constexpr float kWeightPerCalorieStep = 0.2f;
constexpr float kArrivalSeconds = 1.5f;

// Pairs a group in the model with the field of the look that names the variant worn, so that
// hiding and showing run over the same table.
struct Accessory {
    const char* group;
    std::string structClothesPlayer::*worn;
    bool womenOnly;
};

// clang-format off
constexpr Accessory kAccessories[] = {
    {"Accessories/Hats",       &structClothesPlayer::idHat,        false},
    {"Accessories/Glasses",    &structClothesPlayer::idGlasses,    false},
    {"Accessories/Sunglasses", &structClothesPlayer::idSunglasses, false},
    {"Accessories/Watches",    &structClothesPlayer::idWatches,    false},
    {"Accessories/Headphones", &structClothesPlayer::idHeadphones, false},
    {"Accessories/Earrings",   &structClothesPlayer::idEarrings,   true},
    {"Accessories/Chokers",    &structClothesPlayer::idChoker,     true},
    {"Accessories/Bracelets",  &structClothesPlayer::idBracelet,   true},
};
// clang-format on

bool mayWear(const PlayerData& player, const Accessory& accessory) {
    // For a man the women's groups are skipped altogether, both in hiding and in showing.
    return !accessory.womenOnly || player.sex != sex::male;
}

void hideVariants(const GameObject* group) {
    if (group)
        for (GameObject* variant : group->childView())
            variant->setActive(false);
}

// An empty name means that nothing is worn there: with an empty `idHat` every hat stays hidden. A
// missing group or variant is passed over too.
void showVariant(const GameObject* group, const std::string& name) {
    if (GameObject* variant = group && !name.empty() ? group->findChild(name) : nullptr)
        variant->setActive(true);
}

struct WeightRange {
    float least;
    float most;
};

WeightRange weightRangeOf(const PlayerData& player) {
    if (player.sex == sex::male)
        return {DefaultsData::weightMaleMin, DefaultsData::weightMaleMax};
    return {DefaultsData::weightFemaleMin, DefaultsData::weightFemaleMax};
}

} // namespace

void MyPlayer::save_Clothes(structClothesPlayer look) {
    // The new id goes into the look and the record together, before the look is moved into the
    // table. Earlier looks stay there, and the model does not change until `addClothes`.
    look.idLook = player_data->idLook = GlobalFunctions::getFreeRandomID(look.idMainSet, player_data->clothes);
    addRow(player_data->clothes, player_data->idLook, std::move(look));
}

void MyPlayer::hideAllClothes(GameObject& playerObject, bool barbershop) const {
    if (barbershop) {
        hideVariants(playerObject.findChild(hairstylesOf(player_data->sex)));
        hideVariants(playerObject.findChild(kBeards));
        return;
    }
    // The variants sit two levels below a set, as set, group, variant. Just the variants are
    // switched off, so showing one later takes a single call.
    for (int number = 1; number <= kSetCount; ++number)
        if (const GameObject* set = playerObject.findChild(format("Set_{0}", number)))
            for (const GameObject* group : set->childView())
                hideVariants(group);
    hideVariants(playerObject.findChild("Head"));
    for (const Accessory& accessory : kAccessories)
        if (mayWear(*player_data, accessory))
            hideVariants(playerObject.findChild(accessory.group));
}

void MyPlayer::addClothes() {
    const PlayerData& player = *player_data;
    // Checked before anything is hidden, so an unknown look leaves the avatar dressed as it was.
    if (!player.clothes.contains(player.idLook))
        return;
    const structClothesPlayer& look = player.clothes.at(player.idLook);
    GameObject& model = object();
    hideAllClothes(model, false);
    hideAllClothes(model, true);

    if (const GameObject* set = model.findChild(look.idMainSet); set && !look.list_extraSets.empty()) {
        for (const auto& [group, item] : look.list_extraSets)
            showVariant(set->findChild(group), item);
        showVariant(set->findChild("Skin"), look.idSkin);
    }
    // Beard and hairstyle come from the record, not from the look, so they survive a change of
    // clothes.
    showVariant(model.findChild(kBeards), player.idBeard);
    showVariant(model.findChild(hairstylesOf(player.sex)), player.idHairstyle);
    showVariant(model.findChild("Head"), look.idHead);
    for (const Accessory& accessory : kAccessories)
        if (mayWear(player, accessory))
            showVariant(model.findChild(accessory.group), look.*accessory.worn);
}

void MyPlayer::updateWeight() {
    PlayerData& player = *player_data;
    const auto [least, most] = weightRangeOf(player);
    // A surplus of three times `coefCcal` adds 0.6; a day below the norm gives a negative gain.
    // The counter is cleared after this, so that the next day starts from nothing.
    const float gain = (player.ccalToday - player.ccalNorm) / DefaultsData::coefCcal * kWeightPerCalorieStep;
    player.weight = std::clamp(player.weight + gain, least, most);
    player.ccalToday = 0;
    updateVisualFatness();
}

void MyPlayer::updateVisualFatness() {
    const auto [least, most] = weightRangeOf(*player_data);
    // The least weight gives 0 and the most gives 100, with the fraction cut off. If the limits
    // were 40 and 120, a weight of 70 would give 37.
    object().get<ModularCharacter>()->setHeaviness(truncateToInt((player_data->weight - least) / (most - least) * 100));
}

// `mode_visible` alone settles mesh, bag and triggers; `build_object` affects just the effects. On
// entering, the crystal stays at the door until a call without a building removes it.
void MyPlayer::updateVisiblePlayer(BuildObject* build_object) {
    const bool inTheStreet = mode_visible == modeVisiblePlayer::none;
    showFootsteps(false);
    bag->setActive(inTheStreet && !player_data->inv_products.empty());
    GlobalFunctions::hideSkinnedMesh(object(), mode_visible != modeVisiblePlayer::insideInABuilding);
    object().get<CharacterController>()->reportsTriggers = inTheStreet;

    SceneData& scene = sceneData();
    if (build_object) {
        build_object->effect_open->setActive(false);
        scene.createEffect(typeEffect::circle, nullptr, build_object->effect_open_pos, kArrivalSeconds);
        scene.createEffectNoDestroy(typeEffect::crystall, build_object->effect_open_pos);
    } else {
        scene.createEffect(typeEffect::circle, &object(), kZero, kArrivalSeconds);
        scene.DestroyEffect(nullptr, typeEffect::crystall);
    }
}

void MyPlayer::setPosition(Vec3 pos_hero, GameObject* tr_parent) {
    // The controller is off while the position is written, so that it takes no part in the jump.
    // It is on afterwards, even if it was off before the call.
    setEnableComponents(false);
    if (tr_parent) {
        // The parent is set first, because `pos_hero` is a world position and must be the last
        // word on where the avatar stands.
        object().setParent(tr_parent, false);
        object().setLocalRotation(kNoRotation);
    }
    object().setPosition(pos_hero);
    setEnableComponents(true);
}

void MyPlayer::setEnableComponents(bool enable) {
    object().get<CharacterController>()->setEnabled(enable);
}

void MyPlayer::showFootsteps(bool show) {
    footstepEffect1->setActive(show);
    footstepEffect2->setActive(show);
}

} // namespace game
