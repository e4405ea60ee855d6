/*
 * Dresses the avatar in an outfit drawn by chance, adds up its price, and saves the outfit when it
 * is bought. updateLookAction leads: fillListSets finds the set for the shop's level and the
 * player's sex, then drawSet and drawAccessories put parts on, note them in look_ and return their
 * prices. look_ and currentPriceSet hold the offer until the next draw. The shop is taken from the
 * player's current building, which must be set beforehand.
 */
#include "panels/Panel_Butik.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/DistrictCounter.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace game {
namespace {

// The highest part number tried; a set may lack some of the numbers.
constexpr int kPartsOfSet = 10;
constexpr float kMoodPerHundred = 6;

struct Range {
    int low = 0;
    int high = 0;
};

// One value for each sex; forPlayer gives the woman's to anyone whose sex is not sex::male.
template <class T>
struct BySex {
    T man;
    T woman;

    const T& forPlayer() const { return playerData().sex == sex::male ? man : woman; }
};

struct PriceRow {
    std::string_view item;
    // `high` is never reached.
    BySex<Range> price;
};

// `worn` points to the field of the look that records the chosen accessory, which lets one loop
// serve every group.
struct AccessoryRow {
    std::string_view group;
    std::string structClothesPlayer::*worn;
    // The levels of the shops that offer it, both ends included.
    BySex<Range> levels;
};

// clang-format off
// From level 1.
constexpr BySex<std::string_view> kSets[] = {
    {"Set_10", "Set_10"},
    {"Set_8",  "Set_9"},
    {"Set_1",  "Set_11"},
    {"Set_9",  "Set_5"},
    {"Set_3",  "Set_8"},
    {"Set_4",  "Set_6"},
    {"Set_5",  "Set_2"},
    {"Set_6",  "Set_4"},
    {"Set_2",  "Set_7"},
    {"Set_7",  "Set_3"},
    {"",       "Set_1"},
};

// Prices before the shop's level is applied. A set's row prices a single part, so a set with four
// parts draws from it four times.
constexpr PriceRow kPrices[] = {
    {"Set_1",      {{25, 50},   {80, 160}}},
    {"Set_2",      {{80, 160},  {60, 120}}},
    {"Set_3",      {{40, 80},   {80, 160}}},
    {"Set_4",      {{40, 80},   {60, 120}}},
    {"Set_5",      {{60, 120},  {25, 50}}},
    {"Set_6",      {{60, 120},  {40, 80}}},
    {"Set_7",      {{80, 160},  {80, 160}}},
    {"Set_8",      {{15, 20},   {40, 80}}},
    {"Set_9",      {{25, 50},   {20, 25}}},
    {"Set_10",     {{15, 20},   {20, 25}}},
    {"Set_11",     {{},         {25, 50}}},
    {"Hats",       {{5, 10},    {5, 10}}},
    {"Glasses",    {{50, 100},  {50, 100}}},
    {"Watches",    {{100, 200}, {100, 200}}},
    {"Headphones", {{15, 30},   {15, 30}}},
    {"Sunglasses", {{25, 50},   {25, 50}}},
    {"Earrings",   {{},         {50, 150}}},
    {"Chokers",    {{},         {30, 90}}},
    {"Bracelets",  {{},         {10, 40}}},
};

// An empty range matches no shop from level 1 up. Glasses start at level 7, where sunglasses have
// ended at 6, so no look has both. A man in a level 5 shop may be offered a hat, sunglasses, a
// watch and headphones.
constexpr AccessoryRow kAccessories[] = {
    {"Hats",       &structClothesPlayer::idHat,        {{1, 6},  {}}},
    {"Sunglasses", &structClothesPlayer::idSunglasses, {{3, 6},  {3, 6}}},
    {"Glasses",    &structClothesPlayer::idGlasses,    {{7, 10}, {7, 11}}},
    {"Watches",    &structClothesPlayer::idWatches,    {{5, 10}, {5, 11}}},
    {"Headphones", &structClothesPlayer::idHeadphones, {{1, 6},  {1, 6}}},
    {"Earrings",   &structClothesPlayer::idEarrings,   {{},      {5, 11}}},
    {"Chokers",    &structClothesPlayer::idChoker,     {{},      {5, 11}}},
    {"Bracelets",  &structClothesPlayer::idBracelet,   {{},      {1, 11}}},
};
// clang-format on

double levelFactor(int level) {
    // Level 1 gives 1, level 2 gives 1.2 and level 10 gives 2. Dividing by 10.0 keeps the
    // fraction.
    return level < 2 ? 1 : level / 10.0 + 1;
}

void wear(const std::string& path) {
    if (GameObject* part = avatar().object().findChild(path))
        part->setActive(true);
}

} // namespace

// Level 3 reads the third row: Set_1 for a man, Set_11 for a woman. A level outside the table, or
// an empty name as for a man at level 11, leaves the list empty, and then nothing is offered.
void Panel_Butik::fillListSets() {
    Build& shop = *playerData().currentBuild;
    shop.list_sets.clear();
    if (shop.levelBuild < 1 || shop.levelBuild > std::ssize(kSets))
        return;
    if (const std::string_view set = kSets[shop.levelBuild - 1].forPlayer(); !set.empty())
        shop.list_sets.emplace_back(set);
}

// Each call draws anew, so the total has to be kept rather than asked for again. A hat costs from
// 5 up to, but not including, 10; an unknown id falls back to an empty range.
double Panel_Butik::getPriceForItem(std::string_view setID) {
    const auto row = std::ranges::find(kPrices, setID, &PriceRow::item);
    const Range price = row == std::end(kPrices) ? Range{} : row->price.forPlayer();
    return Random::range(price.low, price.high);
}

void Panel_Butik::updateLookAction() {
    sounds().playSwipe();
    const PlayerData& player = playerData();
    const Build& shop = *player.currentBuild;
    fillListSets();
    // Without this reset, an accessory from the last draw would stay in the look even if it was
    // not drawn again.
    look_ = {};
    currentPriceSet = 0;
    if (!shop.list_sets.empty()) {
        look_.points_charm = shop.levelBuild;
        // drawSet builds the path of the skin from this id, so it must be filled in first.
        look_.idSkin = player.skinId;
        look_.idHead = player.headId;
        avatar().hideAllClothes(avatar().object(), false);
        wear("Head/" + player.headId);
        const double clothes = drawSet(Random::pick(shop.list_sets));
        // At level 4, clothes for 200 and accessories for 25 come to 1.4 * 225 = 315.
        currentPriceSet = levelFactor(shop.levelBuild) * (clothes + drawAccessories(shop.levelBuild));
    }
    text_Price->setText(GlobalFunctions::moneyText(currentPriceSet));
    updateEnabledButtons();
    setActiveStarsCharm(shop.levelBuild);
}

double Panel_Butik::drawSet(const std::string& name) {
    look_.idMainSet = name;
    wear(format("{}/Skin/{}", name, look_.idSkin));
    double price = 0;
    for (int number = 1; number <= kPartsOfSet; ++number) {
        const std::string part = format("ExtraSet_{}", number);
        if (const GameObject* group = avatar().object().findChild(format("{}/{}", name, part))) {
            look_.list_extraSets[part] = wearAnyOf(group);
            price += getPriceForItem(name);
        }
    }
    return price;
}

double Panel_Butik::drawAccessories(int level) {
    double price = 0;
    for (const AccessoryRow& accessory : kAccessories) {
        const auto [lowest, highest] = accessory.levels.forPlayer();
        // Within the right levels each accessory has an even chance, since the draw gives 0 or 1.
        if (level < lowest || level > highest || Random::range(0, 2) != 1)
            continue;
        look_.*accessory.worn = wearAnyOf(avatar().object().findChild(format("Accessories/{}", accessory.group)));
        price += getPriceForItem(accessory.group);
    }
    return price;
}

void Panel_Butik::buyAction() {
    sounds().playCheers();
    // No recorded parts means that no outfit is on offer, so nothing is saved or charged.
    if (look_.list_extraSets.empty())
        return;
    avatar().save_Clothes(look_);
    DistrictCounters::kLooks.raise(playerData(), playerData().currentBuild->numberDistrict);
    completePurchase(kMoodPerHundred);
}

void Panel_Butik::action_close() {
    sounds().playClick();
    gameUI().close_panel(object());
}

} // namespace game
