/*
 * Runs a building's entrance, name plate and open indicator. fill_data turns the inherited
 * settings into the shared Build and Company records, and until then the entrance doesn't react.
 * onStart looks up the child objects and starts timer, which re-arms itself and compares the
 * opening hours with the clock. The trigger methods tell the avatar which building it stands at
 * and show or hide the door panel.
 */
#include "world/BuildObject.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"
#include "data/OpeningHours.h"
#include "data/Records.h"
#include "panels/Panel_BuildActions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr double kIndicatorSeconds = 1;
constexpr float kCompanyTextScale = 0.8f;

std::shared_ptr<Company> makeCompany(const BuildSettings& settings) {
    auto company = std::make_shared<Company>();
    company->id = settings.id_company;
    company->idBuild = settings.idBuild;
    company->name = settings.name_company;
    company->setPrice(settings.price_company);
    company->forSale = settings.forSale;
    company->numberDistrict = settings.numberDistrict;
    // Slots of kind none are skipped. If two slots name the same kind, the first count stays: 5 in
    // slot one and 9 in slot three leave 5.
    for (const auto& [kind, count] : {std::pair{settings.type_req_1, settings.count_req_1},
                                      {settings.type_req_2, settings.count_req_2},
                                      {settings.type_req_3, settings.count_req_3},
                                      {settings.type_req_4, settings.count_req_4}})
        if (kind != TypePoints::none)
            company->requirements.try_emplace(std::string(enumName(kind)), count);
    return company;
}

// Checks that an avatar exists as well, since the trigger methods go on to call avatar().
bool isAvatar(const GameObject& object) {
    return object.tag() == "Player" && hasAvatar();
}

} // namespace

void BuildObject::onStart() {
    if (auto* zone = object().get<BoxCollider>())
        zone->isTrigger = true;
    if (GameObject* plate = object().findChild("TextBuild/Canvas/TextBuild"))
        text_build = plate->get<Text>();
    effect_open = object().findChild("Effect_Open");
    notice = object().findDescendant("Notice");
    if (effect_open) {
        effect_open->setActive(false);
        effect_open_pos = effect_open->position();
    }
    timer();
}

void BuildObject::fill_data() {
    // Records that are already filled stay, so a repeated call doesn't replace a Build that others
    // may share.
    if (build_data && !build_data->idBuild.empty())
        return;
    build_data = std::make_shared<Build>();
    build_data->fill(this);
    build_data->company = makeCompany(*this);
    setTextBuild();
}

// Reads the settings of this object and not build_data, so it can answer before fill_data has run.
bool BuildObject::checkOpened() const {
    const auto hours = OpeningHours::of(*this);
    return hasAvatar() && hours.exist() && hours.openAt(playerData().timeValue);
}

int BuildObject::getAreaItems() const {
    const auto& homeItems = playerData().homeItems;
    const auto goods = homeItems.find(idBuild);
    int area = 0;
    if (goods != homeItems.end())
        for (const auto& item : goods->second)
            area += item->areaM2;
    return area;
}

void BuildObject::setTextBuild() {
    using namespace GlobalFunctions;
    if (!text_build || !build_data)
        return;
    std::string text = locText(build_data->nameOfPlace);
    if (!name_company.empty())
        text += "\n" + getFormattedString(name_company, kCompanyTextScale * text_build->fontSize(), "blue");
    const auto hours = OpeningHours::of(*build_data);
    // The hours are shown only while the place is closed. placeOpened starts as true, so they
    // don't appear until timer has found the place shut.
    if (hours.opens != 0 && hours.closes != 0 && !placeOpened)
        text += "\n" + colored(hours.text(), "red");
    text_build->setText(std::move(text));
}

void BuildObject::timer() {
    // Re-arming comes first, so the early returns below don't end the checks.
    callLater(kIndicatorSeconds, &BuildObject::timer);
    if (!hasAvatar())
        return;
    // A home that the player has bought or rents is on the market no more.
    if (notice)
        notice->setActive(!playerData().realty.contains(idBuild));
    if (!build_data || !effect_open)
        return;
    const auto hours = OpeningHours::of(*build_data);
    const bool inside = avatar().mode_visible == modeVisiblePlayer::insideInABuilding;
    // A place without hours counts as open as long as the avatar isn't inside a building.
    const bool open = hours.exist() ? hours.openAt(playerData().timeValue) : !inside;
    if (open != placeOpened) {
        placeOpened = open;
        setTextBuild();
        // Whoever waits at the door sees it open or close.
        if (hours.exist() && avatar().current_buildObject == this && avatar().mode_visible == modeVisiblePlayer::none)
            gameUI().panel_BuildActions->get<Panel_BuildActions>()->fill(this);
    }
    // Closing turns the indicator off even with the avatar inside, but an open place leaves it as
    // it is until the avatar is out again.
    if (!open || !inside)
        effect_open->setActive(open);
}

void BuildObject::onTriggerEnter(GameObject& other) {
    if (!isAvatar(other) || !build_data || build_data->idBuild.empty())
        return;
    GameUI& ui = gameUI();
    // The tutorial asks for the phone at the door of the university.
    ui.button_MobileMenu->setActive(playerData().task_tutorial_number != 0);
    ui.panel_BuildActions->setActive(true);
    ui.panel_BuildActions->get<Panel_BuildActions>()->fill(this);
    MyPlayer& player = avatar();
    player.current_buildObject = this;
    ui.updateVisibleUI_mobileMenu(true);
    // Arriving at the tracked building ends the tracking. Ids are compared, so another object with
    // the same id counts too.
    if (player.tracking_buildObject && player.tracking_buildObject->idBuild == idBuild)
        player.tracking_buildObject = nullptr;
}

void BuildObject::onTriggerExit(GameObject& other) {
    // In this mode, leaving the zone changes nothing, and the current building and the door panel
    // stay.
    if (!isAvatar(other) || avatar().mode_visible == modeVisiblePlayer::showPlayerInsideABuilding)
        return;
    avatar().current_buildObject = nullptr;
    playerData().currentBuild = nullptr;
    GameUI& ui = gameUI();
    ui.panel_BuildActions->setActive(false);
    ui.button_MobileMenu->setActive(true);
    ui.updateVisibleUI_mobileMenu(false);
}

} // namespace game
