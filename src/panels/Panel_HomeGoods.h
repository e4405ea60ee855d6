#pragma once

#include "core/Panel.h"
#include "data/Forward.h"

namespace game {

// Furnishes a home that the player rents or owns. A home holds one good of each kind, as far as its floor area goes and
// the good suits that kind of home.
class Panel_HomeGoods final : public Panel {
public:
    void fill(BuildObject& home);
    void buyAction();
    void closePanel();

    // Places a good, counts it for the goals and saves, unless the home has one of that kind. Pay first.
    static void addHomegoodsInThePlace(const Build& choosedRealty, const HomeGoods& item);
    // Places the bed that comes with every home.
    static void addFreeBed(const Build& home);

    Ref<Text> text_info, text_itemName;
    Ref<Button> buttonBuy;
    // Shows the chosen good's model.
    Ref<GameObject> layerPreview;
    RowList contentGoodsTable;

private:
    bool checkHaveItemInHome(const HomeGoods& item) const;
    void showOwnership(const GameObject& row, const HomeGoods& goods) const;
    void updateEnableBuyButton();
    std::string areaText() const;
    // Why the chosen good cannot stand in this home; empty when it can.
    std::string obstacle() const;

    Ref<BuildObject> buildObj;
    std::shared_ptr<HomeGoods> choosedGoods;
    Ref<GameObject> chosenRow_;
};

} // namespace game
