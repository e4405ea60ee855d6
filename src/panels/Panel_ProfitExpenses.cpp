/*
 * Rebuilds the list of incomes and expenses from the avatar's accounting rows each time fill runs,
 * dropping the old rows first; closing is left to the game UI.
 */
#include "panels/Panel_ProfitExpenses.h"

#include "core/DataUI.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"

namespace game {

void Panel_ProfitExpenses::fill() {
    const DataUI& pictures = *gameUI().dataUI;
    contentProfitsAndExpenses.clear();
    int number = 1;
    for (const AccountingRow& entry : avatar().getProfitAndExpenses()) {
        // The kind alone picks the sign, icon and colour: an income of 250 reads +250$ in green,
        // an expense of 250 reads -250$ in red.
        const bool income = entry.kind == AccountingRow::Kind::income;
        const std::string amount = format("{}{}$", income ? "+" : "-", numberText(entry.amount));
        const GameObject& row = contentProfitsAndExpenses.add(format("data_{}", number++));
        setSprite(row, "Icon", income ? pictures.icon_profit : pictures.icon_expense);
        setText(row, "Name", entry.title);
        setText(row, "Text", entry.period);
        setText(row, "Price", GlobalFunctions::colored(amount, income ? "green" : "red"));
    }
}

void Panel_ProfitExpenses::closePanel() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
