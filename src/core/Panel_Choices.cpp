#include "core/Panel_Choices.h"

#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"

namespace game {

using namespace GlobalFunctions;

void Panel_Choices::fill(const std::vector<TypeBranch>& list_types) {
    contentTable.clear();
    for (const TypeBranch branch : list_types) {
        const std::string name(enumName(branch));
        const GameObject& row = contentTable.add(name, [this, branch] {
            sounds().playClick();
            playerData().typeBranch = branch;
            hide();
        });
        setText(row, "Name", locText("Going to the") + " " + locText(name));
    }
}

} // namespace game
