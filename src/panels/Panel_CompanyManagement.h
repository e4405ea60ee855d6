#pragma once

#include "core/Panel.h"

namespace game {

struct Company;

// Shows the level, the profit and the tax of the player's company in the current building, and sells its upgrades, one
// level after another.
class Panel_CompanyManagement final : public Panel {
public:
    void fill();
    void buyUpgradeAction();

    Ref<Text> textLevelCompany, textProfitCompany, textTaxCompany;
    Ref<Button> buyUpgradeButton;
    RowList contentUpgradeTable;

private:
    bool isBought(int level) const;
    bool isUnlocked(int level) const;
    void addUpgradeRow(int level);
    void updateEnableBuyUpgradeButton();

    // The player's own record: the building's is made anew with every load, and has no upgrades.
    std::shared_ptr<Company> currentCompany;
    // 0 for none.
    int choosedLevelUpgrade = 0;
};

} // namespace game
