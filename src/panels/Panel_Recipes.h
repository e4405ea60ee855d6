#pragma once

#include "core/Panel.h"

namespace game {

// The phone's recipes: what can be cooked at home, from which groceries and at what level of cooking.
class Panel_Recipes final : public Panel {
public:
    void fill();
    void action_close();

    RowList contentTable;
};

} // namespace game
