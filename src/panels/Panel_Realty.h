#pragma once

#include "panels/DistrictTabs.h"
#include "panels/Shopping.h"

namespace game {

// The offer on the door card: of the home that is for sale there, or of the company that runs the building.
class Panel_Realty final : public Panel {
public:
    // The values of `typePanel`.
    static constexpr int kRealty = 1, kCompany = 2;

    void fill(BuildObject& offered, int type);
    void buyAction();

    // For a scene that shows the offer as a phone application, with tabs, arrows and a close button. The door card has
    // none of them.
    void choose_district(int number);
    void leftAction() { turnPage(); }
    void rightAction() { turnPage(); }
    void closePanel();
    DistrictTabs districts;

    Ref<Text> text_Price;
    Ref<Button> buttonBuy;

    Ref<GameObject> layerRealty;
    Ref<Text> text_FreeArea, text_RecoveryTime;
    Shopping::Stars starStatusActiveObject;

    Ref<GameObject> layerCompany;
    Ref<Text> text_ProfitCompany, text_NeedPointsCompany;

private:
    void updateInfo();
    void updateEnabledButtons();
    void updateDistrictInfo();
    void setActiveStars(int count) { Shopping::showStars(starStatusActiveObject, count); }
    void turnPage();
    static void buyHome(const std::shared_ptr<Build>& home);
    static void buyCompany(const Build& building);

    Ref<BuildObject> buildObj;
    int typePanel = kRealty;
    int numberDistrict = 1;
};

} // namespace game
