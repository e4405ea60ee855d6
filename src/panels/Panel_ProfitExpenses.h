#pragma once

#include "core/Panel.h"

namespace game {

// The phone's accounts: the player's regular incomes and expenses.
class Panel_ProfitExpenses final : public Panel {
public:
    void fill();
    void closePanel();

    RowList contentProfitsAndExpenses;
};

} // namespace game
