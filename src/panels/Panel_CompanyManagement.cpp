/*
 * Shows the upgrade levels of the player's company in the current building and sells them one
 * after another. fill looks up the company, has its upgrades recalculated and builds a row per
 * level; clicking a row stores its level in choosedLevelUpgrade and relabels the button.
 * buyUpgradeAction buys that stored level and then fills the panel again, so the rows and figures
 * follow the purchase.
 */
#include "panels/Panel_CompanyManagement.h"

#include "core/DataUI.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/Company.h"
#include "data/DistrictCounter.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <utility>

namespace game {

using GlobalFunctions::locText;
using namespace Shopping;

namespace {

// Buying one of these levels raises a counter for the company's district; other levels raise none.
constexpr std::pair<int, DistrictCounter> kCountedLevels[] = {
    {1, DistrictCounters::kUpgradesToLevel1},
    {5, DistrictCounters::kUpgradesToLevel5},
    {10, DistrictCounters::kUpgradesToLevel10},
};

// Rows are created and later found again by this name, so both uses must build it here.
std::string rowName(int level) {
    return format("upgrade_{}", level);
}

} // namespace

void Panel_CompanyManagement::fill() {
    labelButton(*buyUpgradeButton, locText("Buy"), false);
    contentUpgradeTable.clear();
    const auto& building = playerData().currentBuild;
    // The company is looked up among the player's own, so it is null if the building has none or
    // the player does not own it.
    currentCompany = building && building->company ? findRow(playerData().companies, building->company->id) : nullptr;
    if (!currentCompany)
        return;
    // Must precede the loop and the texts, which read the upgrades and figures of the company.
    currentCompany->calculateCurrentUpgrades(avatar());

    int currentLevel = 0;
    for (const auto& [level, upgrade] : currentCompany->dict_upgrades) {
        addUpgradeRow(level);
        if (upgrade.bought)
            currentLevel = level;
    }
    textLevelCompany->setText(numberText(currentLevel));
    textProfitCompany->setText(GlobalFunctions::moneyText(currentCompany->profitAfterUpgrade));
    textTaxCompany->setText(GlobalFunctions::moneyText(currentCompany->taxEveryWeek));
}

bool Panel_CompanyManagement::isBought(int level) const {
    // at would throw on an unknown level, so contains is asked first.
    return currentCompany->dict_upgrades.contains(level) && currentCompany->dict_upgrades.at(level).bought;
}

bool Panel_CompanyManagement::isUnlocked(int level) const {
    // Levels open in sequence: level 4 needs level 3 bought, while level 1 needs nothing.
    return level == 1 || isBought(level - 1);
}

void Panel_CompanyManagement::addUpgradeRow(int level) {
    // The level is captured by value, because the click comes long after this call has returned.
    GameObject& row = contentUpgradeTable.addChoice(rowName(level), [this, level] {
        sounds().playClick();
        choosedLevelUpgrade = level;
        updateEnableBuyUpgradeButton();
    });
    const double price = currentCompany->dict_upgrades.at(level).price;
    setText(row, "Name", format("{} {}", locText("Level"), level));
    setText(row, "Text", currentCompany->getUpgradeText(level));
    setText(row, "Price", price > 0 ? GlobalFunctions::moneyText(price) : "");

    const DataUI& pictures = *gameUI().dataUI;
    setSprite(row, "Icon", isBought(level) ? pictures.icon_unlock : pictures.icon_lock);
    // The level that can be bought next has no icon. With levels 1 and 2 bought, those show the
    // open lock, 3 shows none and 4 shows the closed one.
    setShown(row, "Icon", isBought(level) || !isUnlocked(level));
}

void Panel_CompanyManagement::updateEnableBuyUpgradeButton() {
    const int level = choosedLevelUpgrade;
    const double price = currentCompany->dict_upgrades.at(level).price;
    // Tested first because a bought level has a price of 0 and would otherwise be offered again.
    if (isBought(level))
        labelButton(*buyUpgradeButton, locText("You have!"), false);
    else if (!isUnlocked(level))
        labelButton(*buyUpgradeButton, format("{} {}", locText("Need level"), level - 1), false);
    else if (!canAfford(price))
        labelButton(*buyUpgradeButton, format("{} {}", locText("Need"), GlobalFunctions::moneyText(price)), false);
    else
        labelOffer(*buyUpgradeButton, locText("Buy"), price);
}

void Panel_CompanyManagement::buyUpgradeAction() {
    sounds().playDrop();
    // Zero means that no row has been chosen yet.
    if (choosedLevelUpgrade == 0 || !currentCompany)
        return;
    CompanyUpgrade& upgrade = currentCompany->dict_upgrades.at(choosedLevelUpgrade);
    upgrade.bought = true;
    // Takes the old price and leaves 0 in its place: a price of 500 lowers the balance by 500, and
    // the row then shows no price.
    avatar().updateBalance(-std::exchange(upgrade.price, 0));
    for (const auto& [level, counter] : kCountedLevels)
        if (level == choosedLevelUpgrade)
            counter.raise(playerData(), currentCompany->numberDistrict);

    fill();
    // fill has rebuilt the rows and reset the button, so the chosen row is found by name and
    // marked again, and the button is relabelled for it.
    contentUpgradeTable.mark(contentUpgradeTable.content().findChild(rowName(choosedLevelUpgrade)));
    updateEnableBuyUpgradeButton();
    playPurchaseEffect(*buyUpgradeButton);
}

} // namespace game
