#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

#include <array>

namespace platform {
class Mesh;
}

namespace game {

// Heads come in groups of five, one for each skin.
enum class CharacterPart {
    hair,
    skin,
    head,
    beard,
    glasses,
    earrings,
    watch,
    bracelet,
    headphones,
    hat,
    shirt,
    skirt,
    legs,
    choker,
    shoes,
    dress,
    pants,
    jacket,
    apron,
    tie,
    fannyPack,
};

// The switchable looks of a character model, on its root: how heavy the body is and, for the city's people, which
// variant of each part is worn. (The avatar's parts are child objects, switched by name.)
class ModularCharacter final : public Component {
public:
    // An empty variant stands for going without.
    using Variants = std::vector<std::shared_ptr<const Mesh>>;

    // Gives the model a part, shown by a new child of that name, and puts its first variant on.
    void addPart(CharacterPart part, std::string name, Variants variants);

    bool has(CharacterPart part) const { return variantCount(part) > 0; }
    int variantCount(CharacterPart part) const;
    // An index beyond the variants wraps round, so that a saved look never leaves anybody undressed. Does nothing for a
    // part that the model lacks.
    void apply(CharacterPart part, int variant);

    // From 0 to 100; other values are clamped.
    void setHeaviness(int value);

private:
    struct Slot {
        Ref<GameObject> object;
        std::shared_ptr<const Variants> variants;
    };

    std::array<Slot, static_cast<int>(CharacterPart::fannyPack) + 1> slots_;
};

} // namespace game
