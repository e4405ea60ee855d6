/*
 * Presents one building as an offer, either of the home or of its company, and carries out the
 * purchase. fill stores the building and the type, which the text, button and purchase code read
 * afterwards, so it has to run first. A purchase changes the player's data, sets off the firework
 * and refills the building actions panel for the same building. closePanel drops the building
 * again.
 */
#include "panels/Panel_Realty.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/Company.h"
#include "data/GlobalFunctions.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "panels/Panel_BuildActions.h"
#include "panels/Panel_HomeGoods.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world/BuildObject.h"

#include <algorithm>

namespace game {

using namespace GlobalFunctions;
using namespace Shopping;

namespace {

constexpr int kPopularityPerStar = 2;

// A company without requirements accepts everyone, since all_of is true for an empty list.
bool meetsRequirements(const Company& company) {
    return std::ranges::all_of(company.requirements,
                               [](const auto& need) { return checkPointsPlayer(need.first, need.second, avatar()); });
}

// A home given as a reward keeps the Buy label, but its button is unusable whatever the balance.
void labelForHome(Button& buy, const Build& home) {
    if (playerData().realty.contains(home.idBuild))
        labelButton(buy, locText("You have!"), false);
    else
        labelOffer(buy, locText("Buy"), home.priceRealty, !home.thisIsReward);
}

// The points are tested before ownership, and the price counts only once both tests are passed.
void labelForCompany(Button& buy, const Company& company) {
    if (!meetsRequirements(company))
        labelButton(buy, locText("Not enough points!"), false);
    else if (playerData().companies.contains(company.id))
        labelButton(buy, locText("You have!"), false);
    else
        labelOffer(buy, locText("Buy"), company.price);
}

} // namespace

void Panel_Realty::fill(BuildObject& offered, int type) {
    buildObj = offered;
    typePanel = type;
    layerRealty->setActive(type == kRealty);
    layerCompany->setActive(type == kCompany);
    updateInfo();
    updateEnabledButtons();
}

void Panel_Realty::updateInfo() {
    if (typePanel == kRealty) {
        const Build& home = *buildObj->build_data;
        text_Price->setText(moneyText(home.priceRealty));
        text_FreeArea->setText(format("{} {}", home.maxFreeAreaM2, locText("m2")));
        text_RecoveryTime->setText(format("-{}%", truncateToInt(home.energyRecoveryTime)));
        setActiveStars(home.statusRealty);
    } else if (buildObj->build_data->company) {
        const Company& company = *buildObj->build_data->company;
        text_Price->setText(moneyText(company.price));
        text_ProfitCompany->setText("+" + moneyText(company.profit));
        text_NeedPointsCompany->setText(locText("Need:") + " " +
                                        colored(pointsText(company.requirements, ""), "yellow"));
    }
}

// A building without a company gets a plain, unusable Buy button, with no price registered for it.
void Panel_Realty::updateEnabledButtons() {
    if (typePanel == kRealty)
        labelForHome(*buttonBuy, *buildObj->build_data);
    else if (const auto& company = buildObj->build_data->company)
        labelForCompany(*buttonBuy, *company);
    else
        labelButton(*buttonBuy, locText("Buy"), false);
}

void Panel_Realty::buyAction() {
    sounds().playCheers();
    if (typePanel == kRealty)
        buyHome(buildObj->build_data);
    else if (buildObj->build_data->company)
        buyCompany(*buildObj->build_data);
    celebrateAt(*buildObj);
    // The card now shows the owner's buttons in place of this offer.
    gameUI().panel_BuildActions->get<Panel_BuildActions>()->fill(buildObj);
}

void Panel_Realty::buyHome(const std::shared_ptr<Build>& home) {
    // try_emplace inserts only when the id is new, so a home already owned returns here before
    // anything is charged or awarded.
    if (!playerData().realty.try_emplace(home->idBuild, home).second)
        return;
    avatar().updateBalance(-home->priceRealty);
    // A home of status 4 brings 2 * 4 = 8 popularity points.
    avatar().updateParametr("points_popularity", kPopularityPerStar * home->statusRealty, false);
    Panel_HomeGoods::addFreeBed(*home);
    avatar().saveData();
    showMessage(format("{} {}.\n{}", locText("You have purchased"), locText(home->nameOfPlace),
                       locText("Status points give popularity points in the amount of x2.")),
                locText("Congratulations!"));
}

void Panel_Realty::buyCompany(const Build& building) {
    PlayerData& player = playerData();
    const auto& company = building.company;
    std::string note;
    // Buying one's own workplace ends the job: a fresh Job replaces the old one, and the note
    // tells the player. Otherwise the note stays empty and the message ends at the full stop.
    if (building.workHere(player)) {
        player.jobData = std::make_shared<Job>();
        note = "\n" + locText("You no longer work at this company.");
    }
    addRow(player.companies, company->id, company);
    avatar().updateBalance(-company->price);
    showMessage(format("{} {}.{}", locText("You have purchased"), company->name, note), locText("Congratulations!"));
}

void Panel_Realty::choose_district(int number) {
    sounds().playSwipe();
    numberDistrict = number;
    updateDistrictInfo();
}

void Panel_Realty::updateDistrictInfo() {
    // Without tabs, as on the door card, the district number is stored but nothing is marked.
    if (districts.text_NameDistrict)
        districts.mark(numberDistrict);
}

// There is only ever one offer, so either arrow comes round to it again.
void Panel_Realty::turnPage() {
    sounds().playSwipe();
    // There is no building before the first fill or after closePanel.
    if (!buildObj)
        return;
    updateInfo();
    updateEnabledButtons();
}

void Panel_Realty::closePanel() {
    gameUI().closeMobilePanelExtra();
    // The place type changes before the hub's updates run, and the building is released last.
    hub().type_place = TypePlace::main;
    hide();
    hub().update_visible_camera();
    hub().update_visible_place();
    gameUI().updateActions();
    buildObj = nullptr;
}

} // namespace game
