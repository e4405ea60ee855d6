/*
 * Buys, gives up and upgrades property through the panels shown at a building's door, so each
 * errand starts with walkTo.
 */
#include "data/Records.h"
#include "player/Player.h"

namespace game {

void Player::buyHome(const std::string& idBuild) {
    walkTo(idBuild);
    press("panel_info_buy_realty/buttonBuy");
}

void Player::giveUpHome(const std::string& idBuild) {
    walkTo(idBuild);
    press("panel_info_cancel_rent");
}

void Player::buyCompany(const std::string& idBuild) {
    walkTo(idBuild);
    press("panel_info_open_company");
    press("panel_info_company/buttonBuy");
}

void Player::upgradeCompany(const std::string& idBuild, int level) {
    walkTo(idBuild);
    // The management panel may be up already, and then it needs no opening.
    if (!game.find("panel_info_manage_company"))
        press("panel_info_open_manage_company");
    press(format("upgrade_{}", level));
    press("buyUpgradeButton");
}

} // namespace game
