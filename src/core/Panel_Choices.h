#pragma once

#include "core/Panel.h"
#include "data/Enums.h"

namespace game {

// Where the tutorial lets the player choose which way the story goes. The caller shows the panel, then fills it.
class Panel_Choices final : public Panel {
public:
    void fill(const std::vector<TypeBranch>& list_types);

    RowList contentTable;
};

} // namespace game
