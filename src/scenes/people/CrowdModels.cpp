/*
 * Builds the crowd's template objects, one for each model that crowdModels() lists for a sex. A
 * builder starts from a bare figure and hands its ModularCharacter one list of meshes for each
 * part, in which an empty entry stands for going without. Accessories go first, because the hair
 * is sculpted to the pressure they report. Clothes follow, then the overclothes, which are left
 * out unless the model lists them.
 */
#include "platform/scene/GameObject.h"
#include "scenes/people/Figure.h"
#include "scenes/people/Patterns.h"
#include "scenes/people/People.h"
#include "scenes/people/Wardrobe.h"

#include <algorithm>

namespace game {
namespace {

using Part = CharacterPart;
using Variants = ModularCharacter::Variants;

// Ties a part of the character to the accessory whose variants fill it. A part is built only if
// the model's extras name it.
struct AccessoryPart {
    Part part;
    const char* name;
    Accessory accessory;
    // How many draws go without.
    int blanks;
};

// clang-format off
constexpr AccessoryPart kAccessoryParts[] = {
    {Part::glasses,    "Glasses",    Accessory::glasses,    7},
    {Part::earrings,   "Earrings",   Accessory::earrings,   1},
    {Part::watch,      "Watch",      Accessory::watch,      2},
    {Part::bracelet,   "Bracelet",   Accessory::bracelet,   2},
    {Part::headphones, "Headphones", Accessory::headphones, 4},
    {Part::hat,        "Hat",        Accessory::hat,        0},
    {Part::choker,     "Choker",     Accessory::choker,     2},
    {Part::fannyPack,  "FannyPack",  Accessory::fannyPack,  4},
};
// clang-format on

// Builds a crowd model: one child for each part, whose mesh is swapped for the variant that is drawn.
class CrowdBuilder {
public:
    CrowdBuilder(const CrowdModel& model, bool female)
        : model_(model), body_(Figure::bodyOf(female, Body::Detail::crowd)), root_(Figure::create(model.name, body_)),
          character_(*root_.get<ModularCharacter>()) {}

    GameObject& build() {
        addBody();
        // The argument is evaluated before the call, so the accessories are added first and the
        // hair knows what lies on it.
        addHair(addAccessories());
        addClothes();
        addOverclothes();
        return root_;
    }

private:
    bool wears(Part part) const { return std::ranges::find(model_.extras, part) != model_.extras.end(); }

    void addBody() {
        Variants skins;
        // One bareness is worked out for all the model's outfits together, so the skins needn't
        // match a particular garment.
        for (int skin = 0; skin < kSkinCount; ++skin)
            skins.push_back(Figure::skinMesh(body_, skin, model_.outfits.bareness()));
        character_.addPart(Part::skin, "Skin", std::move(skins));

        // Head h shows skin h % kSkinCount, so the head and the skin have to be chosen together:
        // head 7 is face 1 with skin 2.
        Variants heads;
        for (int head = 0; head < Figure::kHeadCount; ++head)
            heads.push_back(Figure::headMesh(body_, head, Color::hex(model_.hairColor)));
        character_.addPart(Part::head, "Head", std::move(heads));
    }

    // Returns how they press on the hair.
    Pressure addAccessories() {
        Pressure pressure = Pressure::none;
        for (const auto& [part, name, accessory, blanks] : kAccessoryParts) {
            if (!wears(part))
                continue;
            // The blanks come first as empty meshes. Glasses have 7, so their first real variant
            // sits at index 7.
            Variants variants(blanks);
            for (int variant = 0; variant < variantCount(accessory); ++variant)
                variants.push_back(Figure::accessoryMesh(body_, accessory, variant));
            character_.addPart(part, name, std::move(variants));
            // The strongest pressure wins, by the order of the enumerators. It counts even if a
            // draw may go without the part, since the same hair meshes serve both cases.
            pressure = std::max(pressure, Figure::pressureOf(accessory, body_));
        }
        return pressure;
    }

    void addHair(Pressure pressure) {
        const Color color = Color::hex(model_.hairColor);
        Variants hairstyles;
        for (const Hairstyle style : model_.hairstyles)
            hairstyles.push_back(Figure::hairMesh(body_, style, color, pressure));
        character_.addPart(Part::hair, "Hair", std::move(hairstyles));

        if (!wears(Part::beard))
            return;
        // As many blanks as beards: 6 and 6, so half of the 12 entries are clean-shaven.
        Variants beards(std::size(Figure::kBeards));
        for (const Beard beard : Figure::kBeards)
            beards.push_back(Figure::beardMesh(body_, beard, color));
        character_.addPart(Part::beard, "Beard", std::move(beards));
    }

    template <class Pattern>
    Variants garments(const std::vector<Line<Pattern>>& lines) const {
        Variants variants;
        forEachGarment(lines, [&](const Pattern& pattern, Dye dye, auto, auto) {
            variants.push_back(garmentMesh(body_, pattern, dye));
        });
        return variants;
    }

    void addClothes() {
        const Outfits& outfits = model_.outfits;
        // The first bottom decides for the whole model whether the part is a skirt or trousers,
        // and a dress takes its skirt from it. The list must not be empty.
        const Bottom bottom = outfits.bottoms.front().pattern;
        character_.addPart(Part::shoes, "Shoes", garments(outfits.shoes));
        if (!model_.dresses) {
            character_.addPart(Part::shirt, "Shirt", garments(outfits.tops));
            character_.addPart(bottom.skirt ? Part::skirt : Part::pants, bottom.skirt ? "Skirt" : "Pants",
                               garments(outfits.bottoms));
            return;
        }
        Variants dresses;
        // Top and skirt become one mesh in the top's dye, so the dyes listed for the bottoms play
        // no part in a dress.
        forEachGarment(outfits.tops, [&](const Top& top, Dye dye, auto, auto) {
            dresses.push_back(body_.mesh([=](Sculpt& sculpt, const Body& body) {
                top.sew(sculpt, body, dye);
                bottom.sew(sculpt, body, dye);
            }));
        });
        character_.addPart(Part::dress, "Dress", std::move(dresses));
    }

    // A part of one pattern, in each of some colours or not at all.
    void addPlain(Part part, const char* name, void (*sew)(Sculpt&, const Body&, Color),
                  std::initializer_list<std::uint32_t> colors) {
        if (!wears(part))
            return;
        // One blank, then the colours: a tie has 5 entries, of which the first is no tie.
        Variants variants(1);
        for (const std::uint32_t color : colors)
            variants.push_back(
                body_.mesh([=](Sculpt& sculpt, const Body& body) { sew(sculpt, body, Color::hex(color)); }));
        character_.addPart(part, name, std::move(variants));
    }

    void addOverclothes() {
        using namespace Patterns;
        addPlain(Part::tie, "Tie", sewTie, {kRed, kNavy, kGilt, kEmerald});
        addPlain(Part::apron, "Apron", sewApron, {kEmerald, kBrown});
        addPlain(Part::legs, "Legs", sewTights, {kCharcoal, kCream, kNavy});
        if (model_.jackets.empty())
            return;
        // Jackets depend on their own list and not on the extras. Only the main colour is used, as
        // the shirt beneath is a part of its own.
        Variants jackets(1);
        forEachGarment(model_.jackets, [&](const Top& top, Dye dye, auto, auto) {
            jackets.push_back(body_.mesh(
                [=](Sculpt& sculpt, const Body& body) { sewOuter(sculpt, body, top, Color::hex(dye.main)); }));
        });
        character_.addPart(Part::jacket, "Jacket", std::move(jackets));
    }

    // C++ initialises members in the order of their declaration, and each step here needs an
    // earlier one: the root is created from the body, and the character is looked up on the root.
    const CrowdModel& model_;
    const Body& body_;
    GameObject& root_;
    ModularCharacter& character_;
};

std::vector<Ref<GameObject>> crowd(bool female) {
    std::vector<Ref<GameObject>> templates;
    for (const CrowdModel& model : crowdModels(female))
        templates.emplace_back(CrowdBuilder(model, female).build());
    return templates;
}

} // namespace

std::vector<Ref<GameObject>> People::maleCrowd() {
    return crowd(false);
}

std::vector<Ref<GameObject>> People::femaleCrowd() {
    return crowd(true);
}

} // namespace game
