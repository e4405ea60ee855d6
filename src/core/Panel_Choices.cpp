#include "core/Panel_Choices.h"

#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"

namespace game {

using namespace GlobalFunctions;

namespace {

// The branch as the player reads it: its translation or, where it has none, its name in plain words, since some of
// the names are not words ("gameClub").
std::string branchText(TypeBranch branch) {
    const std::string name(enumName(branch));
    if (std::string translated = locText(name); translated != name)
        return translated;
    switch (branch) {
    case TypeBranch::fitness: return "fitness club";
    case TypeBranch::fastfood: return "fast food";
    case TypeBranch::nightClub: return "night club";
    case TypeBranch::gameClub: return "game club";
    default: return name;
    }
}

} // namespace

void Panel_Choices::fill(const std::vector<TypeBranch>& list_types) {
    contentTable.clear();
    for (const TypeBranch branch : list_types) {
        const GameObject& row = contentTable.add(std::string(enumName(branch)), [this, branch] {
            sounds().playClick();
            playerData().typeBranch = branch;
            hide();
        });
        setText(row, "Name", locText("Going to the") + " " + branchText(branch));
    }
}

} // namespace game
