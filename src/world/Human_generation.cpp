/*
 * Makes up a person and dresses the model to match. generateData draws values and looks into the
 * person's own fields and then applies the looks to the ModularCharacter; with load set it only
 * applies what the fields already hold. Looks are kept as variant numbers, so the same person can
 * be dressed again later. generateInterests works separately and leaves existing interests alone.
 */
#include "data/DataGame.h"
#include "platform/system/Random.h"
#include "world/Human.h"
#include "world/ModularCharacter.h"

namespace game {
namespace {

// From `least` up to but excluding `limit`.
struct Span {
    int least;
    int limit;

    int draw() const { return Random::range(least, limit); }
};

struct Standing {
    Span balance;
    Span intellect;
};

// Ties a part to the field that keeps its variant number, so that drawLooks and applyLooks can
// share one table.
struct OptionalPart {
    CharacterPart part;
    int structHumans::*selector;
};

constexpr Span kNeed{50, 100};
constexpr Span kFatness{0, 100};
constexpr Span kSkin{0, 4};
constexpr Span kInterestDraws{0, 7};
constexpr int kSkinTones = 5;

// By quarter of the fatness scale, slimmest first.
constexpr Span kCharm[] = {{15, 30}, {7, 15}, {0, 7}, {0, 3}};

// clang-format off
constexpr Standing kStandingByDistrict[] = {
    {{10, 100},       {1, 10}},
    {{150, 300},      {10, 30}},
    {{500, 1000},     {20, 60}},
    {{1000, 10000},   {50, 100}},
    {{10000, 100000}, {50, 150}},
};

constexpr OptionalPart kOptionalParts[] = {
    {CharacterPart::beard,      &structHumans::beardSelector},
    {CharacterPart::glasses,    &structHumans::glassesSelector},
    {CharacterPart::earrings,   &structHumans::earringSelector},
    {CharacterPart::watch,      &structHumans::watchSelector},
    {CharacterPart::bracelet,   &structHumans::braceletSelector},
    {CharacterPart::headphones, &structHumans::headphoneSelector},
    {CharacterPart::hat,        &structHumans::hatSelector},
    {CharacterPart::shirt,      &structHumans::shirtSelector},
    {CharacterPart::skirt,      &structHumans::skirtSelector},
    {CharacterPart::legs,       &structHumans::legSelector},
    {CharacterPart::choker,     &structHumans::chokerSelector},
    {CharacterPart::shoes,      &structHumans::shoeSelector},
    {CharacterPart::dress,      &structHumans::dressSelector},
    {CharacterPart::pants,      &structHumans::pantSelector},
    {CharacterPart::jacket,     &structHumans::jacketSelector},
    {CharacterPart::apron,      &structHumans::apronSelector},
    {CharacterPart::tie,        &structHumans::tieSelector},
    {CharacterPart::fannyPack,  &structHumans::fannyPackSelector},
};
// clang-format on

void drawValues(structHumans& person) {
    // sex and numberDistrict must be set by now, since the name and the standing depend on them.
    person.nameHuman = DataGame::getName(person.sex);
    for (float* need : {&person.energy, &person.emotions, &person.food})
        *need = float(kNeed.draw());
    person.fatnessLevel = kFatness.draw();
    // Districts count from 1: district 3 reads row 2, so the balance is 500 to 999 and the
    // intellect 20 to 59. For a number outside the table both fields stay as they were.
    if (person.numberDistrict >= 1 && person.numberDistrict <= std::ssize(kStandingByDistrict)) {
        const Standing& standing = kStandingByDistrict[person.numberDistrict - 1];
        person.balance = standing.balance.draw();
        person.points_intellect = standing.intellect.draw();
    }
    // fatnessLevel is at most 99, so the row is at most 99 * 4 / 100 = 3. A level of 60 gives row
    // 2 and a charm of 0 to 6.
    person.points_charm = kCharm[person.fatnessLevel * std::ssize(kCharm) / kFatness.limit].draw();
}

void drawLooks(structHumans& person, const ModularCharacter& model) {
    person.hairSelector = Random::range(0, model.variantCount(CharacterPart::hair));
    person.skinSelector = kSkin.draw();
    // Draws a group of heads, not a single head: 20 heads make 4 groups, numbered 0 to 3.
    person.headSelector = Random::range(0, model.variantCount(CharacterPart::head) / kSkinTones);
    for (const auto& [part, selector] : kOptionalParts)
        if (model.has(part))
            person.*selector = Random::range(0, model.variantCount(part));
}

void applyLooks(const structHumans& person, ModularCharacter& model) {
    model.setHeaviness(person.fatnessLevel);
    model.apply(CharacterPart::hair, person.hairSelector);
    model.apply(CharacterPart::skin, person.skinSelector);
    // Takes the head of that group that goes with the skin: group 2 with skin 3 is variant 13.
    model.apply(CharacterPart::head, person.headSelector * kSkinTones + person.skinSelector);
    for (const auto& [part, selector] : kOptionalParts)
        model.apply(part, person.*selector);
}

} // namespace

void Human::generateData(bool load) {
    ModularCharacter& model = *object().get<ModularCharacter>();
    if (!load) {
        drawValues(*this);
        drawLooks(*this, model);
    }
    applyLooks(*this, model);
}

void Human::generateInterests() {
    // An empty list would leave nothing to pick from. A person whose number of draws came to 0
    // still has no interests, so the next call draws again.
    if (!structInterestsHuman.empty() || DataGame::listInterests.empty())
        return;
    interests.clear();
    for (int draws = kInterestDraws.draw(); draws > 0; --draws) {
        const interest drawn = Random::pick(DataGame::listInterests);
        const std::string name(enumName(drawn));
        // A repeated draw is refused and not made up for, so 5 draws with one repeat leave 4
        // interests. Only accepted names go into the list, which keeps it in step with the keys of
        // the map.
        if (structInterestsHuman.try_emplace(name, drawn).second)
            interests.push_back(name);
    }
}

} // namespace game
