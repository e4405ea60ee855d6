/*
 * Builds a man's or a woman's avatar as one tree of objects, in which the constructor hangs a
 * hidden, skinned part for each garment, skin, head, hairdo, beard and accessory. Then wearing()
 * switches on one outfit by name, so the names that the add functions compose are what ties the
 * two steps together. Parts that can be dyed, that are hair, or that press on hair also carry a
 * HairFitter with the data for it.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "scenes/people/Figure.h"
#include "scenes/people/HairFitter.h"
#include "scenes/people/People.h"
#include "scenes/people/Wardrobe.h"

namespace game {
namespace {

// Heads and beards are first made in this colour, and their HairFitter keeps the function that
// makes them in another.
constexpr Color kUsualHair = Color::hex(0x54382A);

// Each name serves twice, for the group and within its parts, as in Vormel_Male_Hats_1. The fanny
// pack has no entry, so the avatar gets no group for it.
constexpr std::pair<const char*, Accessory> kAccessoryGroups[] = {
    {"Glasses", Accessory::glasses},       {"Watches", Accessory::watch},     {"Headphones", Accessory::headphones},
    {"Sunglasses", Accessory::sunglasses}, {"Hats", Accessory::hat},          {"Earrings", Accessory::earrings},
    {"Chokers", Accessory::choker},        {"Bracelets", Accessory::bracelet}};

// Builds the avatar's tree of objects, in which everything that can be worn is a hidden child.
class AvatarBuilder {
public:
    explicit AvatarBuilder(bool female)
        : body_(Figure::bodyOf(female, Body::Detail::avatar)), prefix_(female ? "Vormel_Female" : "Vormel_Male"),
          root_(Figure::create(prefix_, body_)) {
        for (const ClothingSet& set : clothingSets(female))
            addSet(set);
        addHeads();
        addHair();
        addAccessories();
        // In a group of its own, because the boutique shows every direct child of the avatar.
        addHidden(root_.addChild("Carried"), "Bag", body_.mesh(sculptBag));
    }

    // Shows the first skin with its head, and the things of those names.
    GameObject& wearing(std::string_view top, std::string_view bottom, std::string_view shoes, std::string_view hair) {
        // Both lookups are used unchecked, so the group and the item must have been built. The
        // item is given without its prefix: Item_4 on a woman is looked up as
        // Vormel_Female_Item_4.
        const auto show = [this](std::string_view group, std::string_view item) {
            root_.findChild(group)->findDescendant(format("{}_{}", prefix_, item))->setActive(true);
        };
        // The clothing sets of both sexes must include one numbered 10, since addSet() names its
        // objects by that number.
        show("Set_10/ExtraSet_1", top);
        show("Set_10/ExtraSet_2", bottom);
        show("Set_10/ExtraSet_3", shoes);
        show("Set_10/Skin", "Skin_1");
        // Heads are numbered from 1 in the tree, so this is the one with index 20.
        show("Head", "Head_21");
        show("Hairstyles", hair);
        return root_;
    }

private:
    // Returns the part so that the caller can attach a HairFitter to it.
    static GameObject& addHidden(GameObject& group, std::string name, MeshPtr mesh) {
        GameObject& part = group.addChild(std::move(name));
        part.setActive(false);
        part.add<SkinnedMeshRenderer>(std::move(mesh));
        return part;
    }

    // The function is called once now for the first mesh and also kept, so whatever it captures
    // must outlive this builder.
    static void addDyed(GameObject& group, std::string name, const std::function<MeshPtr(Color)>& dye) {
        addHidden(group, std::move(name), dye(kUsualHair)).add<HairFitter>().dye = dye;
    }

    template <class Pattern>
    void addGarments(GameObject& group, const std::vector<Line<Pattern>>& lines) {
        forEachGarment(lines, [&](const Pattern& pattern, Dye dye, std::size_t line, std::size_t colour) {
            const std::string name = format("{}_Item_{}", prefix_, line + 1);
            addHidden(group, colour == 0 ? name : format("{}_{}", name, colour + 1), garmentMesh(body_, pattern, dye));
        });
    }

    void addSet(const ClothingSet& set) {
        GameObject& object = root_.addChild(format("Set_{}", set.number));
        addGarments(object.addChild("ExtraSet_1"), set.outfits.tops);
        addGarments(object.addChild("ExtraSet_2"), set.outfits.bottoms);
        addGarments(object.addChild("ExtraSet_3"), set.outfits.shoes);
        GameObject& skins = object.addChild("Skin");
        // Each set has its own skins, because a skin is made only where the clothes of that set
        // can leave it bare.
        const Bareness bare = set.outfits.bareness();
        for (int skin = 0; skin < kSkinCount; ++skin)
            addHidden(skins, format("{}_Skin_{}", prefix_, skin + 1), Figure::skinMesh(body_, skin, bare));
    }

    // The functions refer to the body itself and not to the builder, which is gone by the time a
    // head is dyed again.
    void addHeads() {
        GameObject& heads = root_.addChild("Head");
        for (int head = 0; head < Figure::kHeadCount; ++head)
            addDyed(heads, format("{}_Head_{}", prefix_, head + 1),
                    [&body = body_, head](Color hair) { return Figure::headMesh(body, head, hair); });
    }

    void addHair() {
        GameObject& hairRoot = root_.addChild("Hairstyles");
        // A man's hairdos lie one level deeper, beside his beards. The search in wearing() goes
        // through descendants and finds them either way.
        GameObject& group = body_.female ? hairRoot : hairRoot.addChild("Hairstyles");
        int number = 0;
        for (const HairLine& line : hairLines(body_.female)) {
            ++number;
            char letter = 'A';
            for (const std::uint32_t color : line.colors) {
                HairFitter::Hairdo hairdo{.color = Color::hex(color)};
                // One mesh for each way that headwear can press on the hair, stored under the
                // number of that pressure.
                for (const Pressure pressure : {Pressure::none, Pressure::headband, Pressure::hat})
                    hairdo.meshes[static_cast<int>(pressure)] =
                        Figure::hairMesh(body_, line.style, hairdo.color, pressure);
                // The renderer must get its mesh before the hairdo is moved into the shared
                // pointer below.
                GameObject& part =
                    addHidden(group, format("{}_Hairstyle_{:02}{}", prefix_, number, letter++), hairdo.meshes[0]);
                part.add<HairFitter>().hairdo = std::make_shared<const HairFitter::Hairdo>(std::move(hairdo));
            }
        }
        if (!body_.female)
            addBeards(hairRoot.addChild("Beards"));
    }

    void addBeards(GameObject& group) {
        // The count is taken before the new beard is added, so the numbers run from 01 without a
        // counter.
        for (const Beard beard : Figure::kBeards)
            addDyed(group, format("{}_Beard_{:02}", prefix_, group.childCount() + 1),
                    [&body = body_, beard](Color hair) { return Figure::beardMesh(body, beard, hair); });
    }

    void addAccessories() {
        GameObject& accessories = root_.addChild("Accessories");
        for (const auto& [name, accessory] : kAccessoryGroups) {
            GameObject& group = accessories.addChild(name);
            // Depends on the body as well as the accessory, and holds for every variant in the
            // group.
            const Pressure pressure = Figure::pressureOf(accessory, body_);
            for (int variant = 0; variant < variantCount(accessory); ++variant) {
                GameObject& part = addHidden(group, format("{}_{}_{}", prefix_, name, variant + 1),
                                             Figure::accessoryMesh(body_, accessory, variant));
                if (pressure != Pressure::none)
                    part.add<HairFitter>().pressure = pressure;
            }
        }
    }

    // The order of these members matters, since the root is created from the two before it.
    const Body& body_;
    std::string prefix_;
    GameObject& root_;
};

} // namespace

// Builds a new tree at each call. The top is the second colour of the first line, the hair the
// first colour of the first.
GameObject& People::maleAvatar() {
    return AvatarBuilder(false).wearing("Item_1_2", "Item_1", "Item_1", "Hairstyle_01A");
}

GameObject& People::femaleAvatar() {
    return AvatarBuilder(true).wearing("Item_4", "Item_3", "Item_3", "Hairstyle_10A");
}

} // namespace game
