#include "panels/Panel_CompanyManagement.h"

#include "core/DataUI.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/Company.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <utility>

namespace game {

using GlobalFunctions::locText;
using namespace Shopping;

namespace {

struct CountedLevel {
    int level;
    DistrictCounters counters;
};

using P = PlayerData;

// clang-format off
constexpr CountedLevel kCountedLevels[] = {
    {1,  {&P::count_companyUpgrades_d1_l1,  &P::count_companyUpgrades_d2_l1,  &P::count_companyUpgrades_d3_l1,  &P::count_companyUpgrades_d4_l1,  &P::count_companyUpgrades_d5_l1}},
    {5,  {&P::count_companyUpgrades_d1_l5,  &P::count_companyUpgrades_d2_l5,  &P::count_companyUpgrades_d3_l5,  &P::count_companyUpgrades_d4_l5,  &P::count_companyUpgrades_d5_l5}},
    {10, {&P::count_companyUpgrades_d1_l10, &P::count_companyUpgrades_d2_l10, &P::count_companyUpgrades_d3_l10, &P::count_companyUpgrades_d4_l10, &P::count_companyUpgrades_d5_l10}},
};
// clang-format on

std::string rowName(int level) {
    return format("upgrade_{}", level);
}

} // namespace

void Panel_CompanyManagement::fill() {
    labelButton(*buyUpgradeButton, locText("Buy"), false);
    contentUpgradeTable.clear();
    currentCompany = findRow(playerData().companies, playerData().currentBuild->company->id);
    if (!currentCompany)
        return;
    currentCompany->calculateCurrentUpgrades(avatar());

    int currentLevel = 0;
    for (const auto& [level, upgrade] : currentCompany->dict_upgrades) {
        addUpgradeRow(level);
        if (upgrade.bought)
            currentLevel = level;
    }
    textLevelCompany->setText(numberText(currentLevel));
    textProfitCompany->setText(priceText(currentCompany->profitAfterUpgrade));
    textTaxCompany->setText(priceText(currentCompany->taxEveryWeek));
}

bool Panel_CompanyManagement::isBought(int level) const {
    return currentCompany->dict_upgrades.contains(level) && currentCompany->dict_upgrades.at(level).bought;
}

bool Panel_CompanyManagement::isUnlocked(int level) const {
    return level == 1 || isBought(level - 1);
}

void Panel_CompanyManagement::addUpgradeRow(int level) {
    GameObject& row = contentUpgradeTable.addChoice(rowName(level), [this, level] {
        sounds().playClick();
        choosedLevelUpgrade = level;
        updateEnableBuyUpgradeButton();
    });
    const double price = currentCompany->dict_upgrades.at(level).price;
    setText(row, "Name", format("{} {}", locText("Level"), level));
    setText(row, "Text", currentCompany->getUpgradeText(level));
    setText(row, "Price", price > 0 ? priceText(price) : "");

    const DataUI& pictures = *gameUI().dataUI;
    partOf(row, "Icon").get<Image>()->sprite = isBought(level) ? pictures.icon_unlock : pictures.icon_lock;
    setShown(row, "Icon", isBought(level) || !isUnlocked(level));
}

void Panel_CompanyManagement::updateEnableBuyUpgradeButton() {
    const int level = choosedLevelUpgrade;
    const double price = currentCompany->dict_upgrades.at(level).price;
    if (isBought(level))
        labelButton(*buyUpgradeButton, locText("You have!"), false);
    else if (!isUnlocked(level))
        labelButton(*buyUpgradeButton, format("{} {}", locText("Need level"), level - 1), false);
    else if (!canAfford(price))
        labelButton(*buyUpgradeButton, format("{} {}", locText("Need"), priceText(price)), false);
    else
        labelButton(*buyUpgradeButton, locText("Buy"), true);
}

void Panel_CompanyManagement::buyUpgradeAction() {
    sounds().playDrop();
    if (choosedLevelUpgrade == 0 || !currentCompany)
        return;
    CompanyUpgrade& upgrade = currentCompany->dict_upgrades.at(choosedLevelUpgrade);
    upgrade.bought = true;
    avatar().updateBalance(-std::exchange(upgrade.price, 0));
    for (const auto& [level, counters] : kCountedLevels)
        if (level == choosedLevelUpgrade)
            countInDistrict(counters, currentCompany->numberDistrict);

    fill();
    contentUpgradeTable.mark(contentUpgradeTable.content().findChild(rowName(choosedLevelUpgrade)));
    updateEnableBuyUpgradeButton();
    playPurchaseEffect(*buyUpgradeButton);
}

} // namespace game
