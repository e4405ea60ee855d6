#pragma once

#include "scenes/people/Garments.h"
#include "scenes/people/Hair.h"
#include "world/ModularCharacter.h"

namespace game {

// One pattern in each of several colours.
template <class Pattern>
struct Line {
    Pattern pattern;
    std::vector<Dye> dyes;
};

// Clothes of one style, any of which go together.
struct Outfits {
    std::vector<Line<Top>> tops;
    std::vector<Line<Bottom>> bottoms;
    std::vector<Line<Shoes>> shoes;

    Bareness bareness() const;
};

struct ClothingSet {
    int number = 0;
    Outfits outfits;
};

struct HairLine {
    Hairstyle style;
    std::vector<std::uint32_t> colors;
};

// What the avatar can wear. Saved games name these things by their place in the lists: add to the ends only.
const std::vector<ClothingSet>& clothingSets(bool female);
const std::vector<HairLine>& hairLines(bool female);

// One kind of passer-by.
struct CrowdModel {
    std::string name;
    std::uint32_t hairColor = 0;
    std::vector<Hairstyle> hairstyles;
    Outfits outfits;
    // Each top is sewn to the first bottom, in its own colour, as a dress.
    bool dresses = false;
    // The parts worn besides, or gone without.
    std::vector<CharacterPart> extras;
    std::vector<Line<Top>> jackets;
};

const std::vector<CrowdModel>& crowdModels(bool female);

// Calls `use` with each pattern of some lines in each of its colours, and the numbers of both, from 0.
template <class Pattern>
void forEachGarment(const std::vector<Line<Pattern>>& lines, const auto& use) {
    for (std::size_t line = 0; line < lines.size(); ++line)
        for (std::size_t dye = 0; dye < lines[line].dyes.size(); ++dye)
            use(lines[line].pattern, lines[line].dyes[dye], line, dye);
}

template <class Pattern>
MeshPtr garmentMesh(const Body& body, Pattern pattern, Dye dye) {
    return body.mesh([=](Sculpt& sculpt, const Body& wearer) { pattern.sew(sculpt, wearer, dye); });
}

} // namespace game
