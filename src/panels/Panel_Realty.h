#pragma once

#include "panels/Shopping.h"

namespace game {

// The offer on the door card: of the home that is for sale there, or of the company that runs the building.
class Panel_Realty final : public Panel {
public:
    // The values of `typePanel`.
    static constexpr int kRealty = 1, kCompany = 2;

    void fill(BuildObject& offered, int type);
    void buyAction();

    Ref<Text> text_Price;
    Ref<Button> buttonBuy;

    Ref<GameObject> layerRealty;
    Ref<Text> text_FreeArea, text_RecoveryTime;
    Shopping::Stars starStatusActiveObject;

    Ref<GameObject> layerCompany;
    Ref<Text> text_ProfitCompany, text_NeedPointsCompany;

private:
    void offerHome(const Build& home);
    void offerCompany(const Company& company);
    static void buyHome(const std::shared_ptr<Build>& home);
    static void buyCompany(const Build& building);

    Ref<BuildObject> buildObj;
    int typePanel = kRealty;
};

} // namespace game
