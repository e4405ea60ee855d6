/*
 * Dresses a copy of a figure by switching its children on and off, poses it, and adds a picture to
 * the sheet for each look. The add functions share one pattern: they choose children of the
 * figure's groups and then shoot, and what was chosen stays on until it is chosen otherwise. The
 * sheet's subjects are read at several points, to pick the figure, its weight, clip and frame, and
 * to drop cells by label.
 */
#include "Kinds.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Clip.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Random.h"
#include "scenes/people/Accessories.h"
#include "scenes/people/People.h"
#include "scenes/people/Wardrobe.h"

#include <algorithm>

// The subjects of these sheets are words: "female" for the women, "heavy" for full weight, "close" for the upper body,
// "walking" or "running" for a full stride, and any others to keep only the cells whose label contains one of them.
namespace sheets {
namespace {

using namespace game;

// These words change how a picture is taken, so they are left out when labels are matched.
constexpr std::string_view kSwitches[] = {"female", "heavy", "close", "walking", "running"};
// The boxes are for a rig of scale 1; shoot multiplies them by the rig's own scale.
constexpr Bounds kWholeFigure{{-0.3f, 0, -0.2f}, {0.3f, 1.95f, 0.2f}};
constexpr Bounds kUpperBody{{-0.25f, 0.95f, -0.1f}, {0.25f, 1.9f, 0.1f}};
constexpr Bounds kPortrait{{-0.15f, 1.38f, -0.1f}, {0.15f, 1.92f, 0.1f}};

// One person, dressed and photographed again and again.
class Sitter {
public:
    explicit Sitter(Sheet& sheet)
        : Sitter(sheet, asks(sheet, "female") ? People::femaleAvatar() : People::maleAvatar()) {}

    // The figure is a copy, so dressing it leaves the model untouched for other sitters.
    Sitter(Sheet& sheet, const GameObject& model) : sheet_(sheet), root_(model.copy()) {
        root_.get<Skeleton>()->setHeaviness(asks(sheet, "heavy") ? Skeleton::kMaxHeaviness : 0);
    }

    static bool asks(const Sheet& sheet, std::string_view word) {
        return std::ranges::count(sheet.options().subjects, word) > 0;
    }

    GameObject& root() const { return root_; }
    // The result is dereferenced unchecked, so the path must exist in the model.
    GameObject& group(std::string_view path) const { return *root_.findChild(path); }
    GameObject& hairstyles() const { return group(asks(sheet_, "female") ? "Hairstyles" : "Hairstyles/Hairstyles"); }

    // Shows one child of a group, counting round; a negative index shows none.
    static void choose(const GameObject& group, int index) {
        // Exactly one child is left active for an index of 0 or more: 7 in a group of 5 shows
        // child 2. An empty group never reaches the division.
        for (GameObject* child : group.children())
            child->setActive(index >= 0 && child->siblingIndex() == index % group.childCount());
    }

    void shoot(const std::string& label, Bounds frame = kWholeFigure, std::string_view clip = "Idle",
               float phase = 0.1f) {
        if (!wanted(label))
            return;
        // Either word overrides the caller's clip and phase, and walking wins if both are given.
        if (asks(sheet_, "walking")) {
            clip = asks(sheet_, "female") ? "Animation_Walk_Female" : "Animation_Walk_Male";
            phase = 0.55f;
        } else if (asks(sheet_, "running")) {
            clip = "Animation_Run";
            phase = 0.36f;
        }
        root_.get<Animator>()->play(clip);
        sheet_.engine().step();
        // The phase is set after the engine's step, so time passing in that step does not shift
        // the pose, and pose() then has the final phase to work from.
        root_.get<Animator>()->seek(phase);
        root_.get<Skeleton>()->pose();
        if (asks(sheet_, "close"))
            frame = kUpperBody;
        const float scale = root_.get<Skeleton>()->rig().scale;
        sheet_.add(label, root_, Bounds{frame.min * scale, frame.max * scale});
    }

    std::size_t triangles() const {
        std::size_t count = 0;
        // Only parts that are running count, so the figure must be dressed before this is called
        // for a label.
        for (const SkinnedMeshRenderer* part : root_.getAllInChildren<SkinnedMeshRenderer>())
            if (part->running() && part->mesh)
                count += part->mesh->data().indices.size() / 3;
        return count;
    }

private:
    bool wanted(const std::string& label) const {
        std::vector<std::string> filters = sheet_.options().subjects;
        // With the switches gone, "female Hats" leaves the filter "Hats". One match anywhere in
        // the label is enough, and no filters at all keep every cell.
        std::erase_if(filters, [](const std::string& word) { return std::ranges::count(kSwitches, word) > 0; });
        return filters.empty() ||
               std::ranges::any_of(filters, [&](const std::string& word) { return contains(label, word); });
    }

    Sheet& sheet_;
    GameObject& root_;
};

} // namespace

void addOutfits(Sheet& sheet) {
    constexpr int kLooksOfASet = 3;
    Sitter sitter(sheet);
    int look = 0;
    for (const ClothingSet& set : clothingSets(Sitter::asks(sheet, "female"))) {
        const GameObject& object = sitter.group(format("Set_{}", set.number));
        for (int variant = 0; variant < kLooksOfASet; ++variant, ++look) {
            // Spreads three looks from a group's first child to its last: five children give 0, 2
            // and 4, and two give 0, 0 and 1.
            for (const GameObject* group : object.children())
                Sitter::choose(*group, variant * (group->childCount() - 1) / (kLooksOfASet - 1));
            // The skin is itself a child of the set, so this must follow the loop above, which has
            // just chosen one by variant.
            Sitter::choose(*object.findChild("Skin"), look);
            Sitter::choose(sitter.group("Head"), look);
            Sitter::choose(sitter.hairstyles(), look * 7);
            sitter.shoot(format("{}: {}", object.name(), sitter.triangles()));
        }
        // Takes the whole set off, or it would still be worn under the next one.
        for (const GameObject* group : object.children())
            Sitter::choose(*group, -1);
    }
}

void addHeads(Sheet& sheet) {
    Sitter sitter(sheet);
    for (int head = 0; head < sitter.group("Head").childCount(); ++head) {
        Sitter::choose(sitter.group("Head"), head);
        Sitter::choose(sitter.group("Set_10/Skin"), head);
        Sitter::choose(sitter.hairstyles(), head);
        // Not every figure need have beards. Where there are some, every third head wears the
        // next: head 2 gets beard 0, head 5 beard 1, and the heads between go clean-shaven.
        if (const GameObject* beards = sitter.root().findChild("Hairstyles/Beards"))
            Sitter::choose(*beards, head % 3 == 2 ? head / 3 : -1);
        sitter.shoot(format("Head {}.", head + 1), kPortrait);
    }
}

void addAccessories(Sheet& sheet) {
    Sitter sitter(sheet);
    int look = 0;
    for (const GameObject* group : sitter.group("Accessories").children()) {
        const bool onHair = group->name() == "Hats" || group->name() == "Headphones";
        const bool onWrist = group->name() == "Watches" || group->name() == "Bracelets";
        // Every hairstyle comes in two colours, and goes under every shape of hat.
        const int styles = sitter.hairstyles().childCount() / 2;
        const int cells = !onHair ? group->childCount() : group->name() == "Hats" ? styles * kHatShapes : styles;
        for (int cell = 0; cell < cells; ++cell) {
            // A hat's shape changes after each full run of styles, and its colour, kHatShapes
            // children further on, with every cell. With 10 styles and 3 shapes, cell 13 shows
            // child 1 + 3 = 4. Headphones have one run only, so they alternate between two
            // children.
            Sitter::choose(*group, onHair ? cell / styles + cell % 2 * kHatShapes : cell);
            // Doubling steps over the second colour of each hairstyle, and the count runs on from
            // group to group.
            Sitter::choose(sitter.hairstyles(), 2 * look++);
            sitter.shoot(group->name(), onWrist ? kUpperBody : kPortrait, onWrist ? "Animation_Talk_2" : "Idle");
        }
        Sitter::choose(*group, -1);
    }
    Sitter::choose(sitter.group("Accessories/Headphones"), 0);
    for (int shape = 0; shape < kHatShapes; ++shape) {
        Sitter::choose(sitter.group("Accessories/Hats"), shape);
        sitter.shoot("Hats, Headphones", kPortrait);
    }
    // The headphones and the last hat are still on here, and the bag stays on for the phone.
    sitter.root().findDescendant("Bag")->setActive(true);
    sitter.shoot("Bag");
    sitter.shoot("Bag", kWholeFigure, "Animation_Run", 0.38f);
    People::phone().copy(sitter.root().findChild("Fingers.R"));
    sitter.shoot("Phone", kUpperBody, "Animation_Talk_Phone_1");
}

void addCrowd(Sheet& sheet) {
    constexpr int kDrawsOfAModel = 4;
    const bool female = Sitter::asks(sheet, "female");
    for (const GameObject* model : female ? People::femaleCrowd() : People::maleCrowd()) {
        Sitter sitter(sheet, *model);
        ModularCharacter& character = *sitter.root().get<ModularCharacter>();
        for (int draw = 0; draw < kDrawsOfAModel; ++draw) {
            for (int index = 0; index <= static_cast<int>(CharacterPart::fannyPack); ++index)
                character.apply(static_cast<CharacterPart>(index), Random::range(0, 1000));
            // Skin and head are set after the random draws so that those cannot replace them.
            // Adding the draw to a multiple of kSkinCount keeps the head at the same place in its
            // run as the skin.
            character.apply(CharacterPart::skin, draw);
            character.apply(CharacterPart::head, Random::range(0, 5) * kSkinCount + draw);
            if (!Sitter::asks(sheet, "heavy"))
                character.setHeaviness(Random::range(0, 100));
            const std::string_view walk = female ? "Animation_Walk_Female" : "Animation_Walk_Male";
            sitter.shoot(format("{} {}", model->name(), sitter.triangles()), kWholeFigure, draw % 2 ? walk : "Idle", 0);
        }
    }
}

void addAnimations(Sheet& sheet) {
    Sitter sitter(sheet);
    // The clips are loaded against this sitter's own rig.
    const auto clips = ClipSet::load(People::kAnimationsAsset, sitter.root().get<Skeleton>()->rig());
    for (const Clip& clip : clips->clips())
        for (const float phase : {0.0f, 0.2f, 0.38f, 0.6f})
            sitter.shoot(format("{} @{}", replaceAll(clip.name, "Animation_", ""), phase), kWholeFigure, clip.name,
                         phase);
}

} // namespace sheets
