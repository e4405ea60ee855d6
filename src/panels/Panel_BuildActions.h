#pragma once

#include "core/Panel.h"

namespace game {

class BuildObject;

// The card shown while the avatar stands at a building's door. It tells what the building is and offers what this
// player can do with it: visit, work, rent, furnish, buy or manage. In a boutique or a beauty salon it turns into the
// fitting room.
class Panel_BuildActions final : public Panel {
public:
    void fill(BuildObject* build_);

    // Enters `build_obj`, unless face control refuses.
    void action_visitPlace(bool payForVisit = true, bool work = false);
    void action_workPlace() { action_visitPlace(false, true); }
    // Face control, then the fee. True when the visit may go on.
    bool checkAvailableVisit(const BuildObject& build, bool payForVisit);

    void action_rentRealty();
    void action_cancelRentRealty();
    void action_buyItems();
    void action_buyRealty();
    void action_buyCompany();
    void action_managementCompany();
    // Back from a company's offer or management to the plain card.
    void action_closeCompany();
    // Leaves the boutique or the beauty salon.
    void action_exit();

    Ref<BuildObject> build_obj;

    Ref<GameObject> panel_info_build, panel_info_visit, panel_info_work, panel_info_rent, panel_info_cancel_rent;
    Ref<GameObject> panel_info_time, panel_info_items, panel_info_open_company, panel_info_company;
    Ref<GameObject> panel_info_buy_realty, panel_info_open_manage_company, panel_info_manage_company;
    Ref<GameObject> panel_info_boutique, panel_info_beauty_salon, panel_info_exit;
    Ref<Text> text_buildName, text_companyName, text_priceVisit, text_priceRenting, text_workTime;
    Ref<Text> text_freePlaceForItems;

private:
    void chooseGroups();
    void writeTexts();
    std::string statusLine() const;
    bool isMine() const;
    void goInside();
    void openPlace();
    void openActionBar(bool work);
    void openFittingRoom(GameObject& point);
};

} // namespace game
