#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/PlayerData.h"
#include "panels/Panel_Barnershop.h"
#include "panels/Panel_Butik.h"
#include "panels/Panel_CarDealership.h"
#include "panels/Panel_CompanyManagement.h"
#include "panels/Panel_Courses.h"
#include "panels/Panel_Store.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/ScreenRect.h"
#include "world/BuildObject.h"

namespace game {

void GameUI::hideShops() {
    for (const Object& shop : {panel_Store, panel_CarRealership, panel_Butik, panel_Barbershop})
        shop->setActive(false);
}

void GameUI::showPanelPlace() {
    hideShops();
    // At the door and in the fitting room, the door card is the place's screen.
    if (!hasAvatar() || !playerData().currentBuild || avatar().mode_visible != modeVisiblePlayer::insideInABuilding)
        return;
    if (panel_CharactersDialog->activeSelf()) {
        panel_Courses->setActive(false);
        return;
    }
    if (typePlacePanel != kTabActions || hub().type_place == TypePlace::panel_menu || panel_Moving->activeSelf())
        return;

    // A customer of the book store or the university has no bar, so the screen is the only way out.
    const bool customer = !panel_ItemActions->activeSelf();
    const typeBuilds type = playerData().currentBuild->typeBuild;
    if (type == typeBuilds::supermarket)
        openPanel<Panel_Store>(*panel_Store).fill(Panel_Store::kGroceries);
    else if (type == typeBuilds::carDealirship)
        openPanel<Panel_CarDealership>(*panel_CarRealership).fill();
    else if (type == typeBuilds::butik)
        openPanel<Panel_Butik>(*panel_Butik).updateLookAction();
    else if (type == typeBuilds::barbershop)
        openPanel<Panel_Barnershop>(*panel_Barbershop).generateLookAction();
    else if (type == typeBuilds::bookstore && customer)
        openPanel<Panel_Store>(*panel_Store).fill(Panel_Store::kBooks);
    else if (type == typeBuilds::university && customer && !panel_Courses->activeSelf())
        openPanel<Panel_Courses>(*panel_Courses).updateCourses();
}

void GameUI::showTab(int tab) {
    typePlacePanel = tab;
    button_PlaceActions_focus->setActive(tab == kTabActions);
    button_WorkActions_focus->setActive(tab == kTabWork);
    button_CompanyMenu_focus->setActive(tab == kTabCompany);
    panel_CompanyManagement->setActive(tab == kTabCompany);
}

void GameUI::actionPlace(const std::string& id) {
    if (!hasAvatar() || !playerData().currentBuild)
        return;
    if (id == "company") {
        showTab(kTabCompany);
        hideShops();
        panel_Actions->setActive(false);
        panel_CompanyManagement->get<Panel_CompanyManagement>()->fill();
    } else if (id == "actions" || id == "work") {
        showTab(id == "work" ? kTabWork : kTabActions);
        updateActions();
    }
}

void GameUI::setTypePlace() {
    const auto& build = playerData().currentBuild;
    if (build && avatar().workToday() && build->workHere(playerData()))
        showTab(kTabWork);
    else
        showTab(build && build->checkMyBusiness(playerData()) ? kTabCompany : kTabActions);
}

void GameUI::closePlace() {
    // An open sub-list goes with the place, or it would hold off dates and the ambulance.
    if (hub().mode != modeGame::doAction)
        hub().clearAction();
    // However the visit ends, by a ride or the ambulance too, the next one finds the shop's shelves from the top.
    panel_Store->get<Panel_Store>()->contentTable.scrollToStart();
    hideShops();
    for (const Object& screen : {panel_ItemActions, panel_Actions, panel_HomeGoods})
        screen->setActive(false);
    if (tr_mobilePanel != panel_Courses->get<ScreenRect>())
        panel_Courses->setActive(false);
    showTab(kTabActions);
}

void GameUI::leaveBuilding() {
    const bool discharged = isInside(typeBuilds::hospital);
    closePlace();
    playerData().currentBuild = nullptr;
    hub().type_place = TypePlace::main;
    avatar().mode_visible = modeVisiblePlayer::none;
    avatar().updateVisiblePlayer();
    hub().update_visible_place();
    hub().update_visible_camera();
    updateVisibleUI();
    BuildObject* door = avatar().current_buildObject;
    if (discharged) {
        // A patient who has just been let out is not offered the hospital's door again.
        avatar().object().get<CharacterController>()->settleInTriggers();
        if (door)
            door->onTriggerExit(avatar().object());
    } else if (door) {
        door->onTriggerEnter(avatar().object());
    }
}

void GameUI::close_lowerPanel(GameObject& panel_object) {
    sounds().playClick();
    // The book store and the courses are phone applications too, and closing those leaves no building.
    if (tr_mobilePanel && &tr_mobilePanel->object() == &panel_object) {
        mode_open_mobile_panel = kSlidingOut;
        return;
    }
    leaveBuilding();
    panel_object.setActive(false);
}

} // namespace game
