/*
 * Chooses which groups of a building's card are shown and carries out the action behind each. fill
 * stores the building in build_obj, and the other methods rely on it, so fill must come first. A
 * visit runs through face control and goInside, which makes the building the current one, and ends
 * in openPlace or, for work, in the action bar. Actions that change what the player owns call fill
 * again, because ownership decides which groups appear.
 */
#include "panels/Panel_BuildActions.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/Company.h"
#include "data/GlobalFunctions.h"
#include "data/Job.h"
#include "data/OpeningHours.h"
#include "data/PlayerData.h"
#include "panels/Panel_Barnershop.h"
#include "panels/Panel_Butik.h"
#include "panels/Panel_CompanyManagement.h"
#include "panels/Panel_HomeGoods.h"
#include "panels/Panel_Realty.h"
#include "panels/Panel_Store.h"
#include "platform/render/Light.h"
#include "platform/ui/Text.h"
#include "world/BuildObject.h"

#include <optional>

namespace game {

using namespace GlobalFunctions;

namespace {

// How brightly the models in a place's lists are lit. A fitting room has no lists, and leaves the light as it was.
std::optional<float> itemLightIn(typeBuilds type) {
    switch (type) {
    case typeBuilds::butik:
    case typeBuilds::barbershop: return std::nullopt;
    case typeBuilds::supermarket:
    case typeBuilds::fastfood:
    case typeBuilds::cafe:
    case typeBuilds::restaurant: return 0.5f;
    case typeBuilds::bar: return 0.65f;
    case typeBuilds::bookstore:
    case typeBuilds::university: return 0.75f;
    default: return 1;
    }
}

} // namespace

void Panel_BuildActions::fill(BuildObject* build_) {
    if (!hasAvatar() || !build_)
        return;
    build_obj = build_;
    chooseGroups();
    writeTexts();
    // chooseGroups has just set this flag, so it tells whether the realty is on offer; if so, the
    // offer's details are filled in at once.
    if (panel_info_buy_realty->activeSelf())
        action_buyRealty();
}

bool Panel_BuildActions::isMine() const {
    return playerData().realty.contains(build_obj->idBuild);
}

void Panel_BuildActions::chooseGroups() {
    const BuildObject& build = *build_obj;
    const PlayerData& player = playerData();
    const Job* job = player.jobData.get();
    // A place without opening hours never counts as closed.
    const bool closed = OpeningHours::of(build).exist() && !build.checkOpened();
    const bool home = build.build_data->isHome();
    const bool mine = isMine();
    // For a home ownership decides and the hours play no part; for other places it is the hours
    // alone.
    const bool reachable = home ? mine : !closed;
    const bool employeeToday =
        !job->id.empty() && job->idCompany == build.id_company && avatar().workToday(*build.build_data);
    const bool myCompany = player.companies.contains(build.id_company);
    const bool office = build.typeBuild == typeBuilds::office;

    panel_info_build->setActive(true);
    // An office admits just those who work there today. If such an employee also owns the company,
    // the visit stays available while the office is closed, though the work group below does not.
    panel_info_visit->setActive(office ? employeeToday && (reachable || myCompany) : reachable);
    panel_info_work->setActive(reachable && employeeToday);
    panel_info_rent->setActive(home && !mine && build.priceRent > 0);
    // A home that is the player's but not marked as rented gets no cancel button.
    panel_info_cancel_rent->setActive(home && mine && build.rent);
    panel_info_time->setActive(closed);
    panel_info_items->setActive(home && mine);
    panel_info_open_company->setActive(build.price_company > 0 && !myCompany);
    panel_info_open_manage_company->setActive(build.price_company > 0 && myCompany);
    panel_info_buy_realty->setActive(build.priceRealty > 0 && !mine);
    // These groups are opened later by the actions, so filling the card again also closes
    // whichever of them was open.
    for (const auto& group :
         {panel_info_boutique, panel_info_beauty_salon, panel_info_exit, panel_info_company, panel_info_manage_company})
        group->setActive(false);
}

// The first case that fits wins: a home offered both for sale and for rent reads as for sale, and
// the company's name appears only when no realty line applies.
std::string Panel_BuildActions::statusLine() const {
    const BuildObject& build = *build_obj;
    if (build.priceRealty > 0 && !isMine())
        return colored(locText("Realty for purchase"), "green");
    if (build.build_data->isHome() && isMine())
        return colored(locText("My realty"), "green");
    if (build.build_data->isHome() && build.priceRent > 0)
        return locText("Realty for renting");
    return build.build_data->company ? build.build_data->company->name : "";
}

void Panel_BuildActions::writeTexts() {
    const BuildObject& build = *build_obj;
    const std::string fee = build.priceVisit > 0 ? format(" {}$", truncateToInt(build.priceVisit)) : "";
    text_buildName->setText(locText(build.nameOfPlace));
    text_companyName->setText(statusLine());
    text_priceVisit->setText(locText("Visit") + colored(fee, "red"));
    text_workTime->setText(OpeningHours::of(build).text());
    text_priceRenting->setText(format("{}$ / {}", truncateToInt(build.priceRent), locText("Week")));
    text_freePlaceForItems->setText(format("{} / {} {}", build.getAreaItems(), build.maxFreeAreaM2, locText("m2")));
}

// Charm is tested before the fee is taken, so a visitor who is turned away pays nothing. Charm
// equal to the need is enough: with a need of 5, 5 passes and 4 does not.
bool Panel_BuildActions::checkAvailableVisit(const BuildObject& build, bool payForVisit) {
    if (getPointsPlayer("points_charm", avatar()) < build.facecontrolNeedCharm) {
        showMessage(format("{} {}", locText("Attractiveness is required"), build.facecontrolNeedCharm),
                    locText("Face-control"));
        return false;
    }
    if (payForVisit && build.priceVisit > 0)
        avatar().updateBalance(-build.priceVisit);
    return true;
}

void Panel_BuildActions::action_visitPlace(bool payForVisit, bool work) {
    // Going to work skips the whole check, so an employee meets neither face control nor the fee.
    if (!work && !checkAvailableVisit(*build_obj, payForVisit))
        return;
    goInside();
    if (work)
        openActionBar(true);
    else
        openPlace();

    Light& light = *hub().light_items_UI_1;
    // Work is lit at full strength whatever the place. Without a value the first light stays as it
    // is, and the second is then matched to it.
    if (const auto intensity = work ? std::optional<float>(1) : itemLightIn(build_obj->typeBuild))
        light.intensity = *intensity;
    hub().light_items_UI_2->intensity = light.intensity;
    hub().update_visible_place();
}

void Panel_BuildActions::goInside() {
    // A ride, or the ambulance, brings the player here straight from another place.
    gameUI().closePlace();
    hide();
    // The current building must be set before openPlace runs, since the fitting rooms read the
    // shop's level from it to draw and price a look.
    playerData().currentBuild = build_obj->build_data;
    avatar().current_buildObject = build_obj;
    avatar().mode_visible = modeVisiblePlayer::insideInABuilding;
    avatar().updateVisiblePlayer(build_obj);
}

// In both fitting room cases openFittingRoom goes first, because it hides every shop group; called
// second, it would hide the panel just opened.
void Panel_BuildActions::openPlace() {
    switch (build_obj->typeBuild) {
    case typeBuilds::supermarket:
    case typeBuilds::bookstore:
    case typeBuilds::university: gameUI().showPanelPlace(); break;
    case typeBuilds::butik:
        openFittingRoom(*hub().pointPlayerButik);
        openPanel<Panel_Butik>(*panel_info_boutique).updateLookAction();
        break;
    case typeBuilds::barbershop:
        openFittingRoom(*hub().pointPlayerBarbershop);
        openPanel<Panel_Barnershop>(*panel_info_beauty_salon).generateLookAction();
        break;
    default: openActionBar(false);
    }
}

void Panel_BuildActions::openActionBar(bool work) {
    GameUI& hud = gameUI();
    hud.panel_ItemActions->setActive(true);
    hud.showTab(work ? GameUI::kTabWork : GameUI::kTabActions);
    hud.updateActions();
    hud.updateInfo();
}

void Panel_BuildActions::openFittingRoom(GameObject& point) {
    writeTexts();
    // The exit is the only way on from here: anything else would leave the avatar on the stage.
    for (const auto& group :
         {panel_info_visit, panel_info_work, panel_info_rent, panel_info_cancel_rent, panel_info_time, panel_info_items,
          panel_info_open_company, panel_info_company, panel_info_buy_realty, panel_info_open_manage_company,
          panel_info_manage_company, panel_info_boutique, panel_info_beauty_salon})
        group->setActive(false);
    panel_info_exit->setActive(true);
    // goInside has hidden the card, so it is brought back here to carry the fitting room.
    show();

    // Replaces the mode that goInside set a moment earlier, so that the avatar is seen on the
    // stage.
    avatar().mode_visible = modeVisiblePlayer::showPlayerInsideABuilding;
    avatar().setPosition(point.position(), &point);
    avatar().updateVisiblePlayer();
}

void Panel_BuildActions::action_exit() {
    // Undoes the placement made by openFittingRoom: the avatar goes from the stage back to the
    // building's door.
    avatar().setPosition(build_obj->effect_open_pos, hub().pointMyPlayer);
    // A look that was tried on but not bought stays in the shop.
    avatar().addClothes();
    gameUI().leaveBuilding();
}

void Panel_BuildActions::action_rentRealty() {
    const std::shared_ptr<Build> home = build_obj->build_data;
    // A home that is already the player's cannot be rented again, so a second call charges
    // nothing.
    if (home->priceRent <= 0 || isMine())
        return;
    // The home has to be in the player's realty before fill runs below, or the card would still
    // offer it for rent.
    playerData().realty.emplace(home->idBuild, home);
    playerData().currentBuild = home;
    avatar().current_buildObject = build_obj;
    avatar().updateBalance(-home->priceRent);
    Panel_HomeGoods::addFreeBed(*home);
    fill(build_obj);
    sounds().playCheers();
    Shopping::celebrateAt(*build_obj);
}

void Panel_BuildActions::action_cancelRentRealty() {
    if (build_obj->priceRent <= 0 || !isMine())
        return;
    // Removed before fill, so that the card returns to offering the home for rent if it has a rent
    // price.
    playerData().realty.erase(build_obj->idBuild);
    playerData().currentBuild = nullptr;
    fill(build_obj);
    showMessage(locText("You have cancelled the rent for this apartment."));
}

// Uses goInside directly, without face control or fee: the group that leads here is shown only for
// the player's own home.
void Panel_BuildActions::action_buyItems() {
    goInside();
    openPanel<Panel_HomeGoods>(*gameUI().panel_HomeGoods).fill(*build_obj);
    hub().type_place = TypePlace::main;
    hub().update_visible_place();
}

// fill calls this too whenever the realty is on offer, so it must not call fill back, or the two
// would recurse without end.
void Panel_BuildActions::action_buyRealty() {
    avatar().current_buildObject = build_obj;
    openPanel<Panel_Realty>(*panel_info_buy_realty).fill(*build_obj, Panel_Realty::kRealty);
}

void Panel_BuildActions::action_buyCompany() {
    avatar().current_buildObject = build_obj;
    panel_info_open_company->setActive(false);
    openPanel<Panel_Realty>(*panel_info_company).fill(*build_obj, Panel_Realty::kCompany);
}

void Panel_BuildActions::action_managementCompany() {
    avatar().current_buildObject = build_obj;
    // Panel_CompanyManagement::fill finds its company through the current building, so this must
    // be set before the panel is filled. action_closeCompany clears it again.
    playerData().currentBuild = build_obj->build_data;
    for (const auto& group : {panel_info_open_manage_company, panel_info_time, panel_info_visit})
        group->setActive(false);
    openPanel<Panel_CompanyManagement>(*panel_info_manage_company).fill();
}

void Panel_BuildActions::action_closeCompany() {
    playerData().currentBuild = nullptr;
    // Choosing the groups afresh hides the company's panels and brings back those that
    // action_buyCompany or action_managementCompany hid.
    fill(build_obj);
}

} // namespace game
