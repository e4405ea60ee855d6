#pragma once

#include "core/Panel.h"

namespace game {

struct Car;

// A dealership's screen. It shows the cars of the dealership's own class on the stage, one at a time and the cheapest
// first, and sells the one shown.
class Panel_CarDealership final : public Panel {
public:
    // A car's popularity or attractiveness: "+3", or "0".
    static std::string bonusText(int points);

    void fill();
    void nextCarAction();
    void backCarAction();
    void buyAction();
    void action_close();

    Ref<Text> text_NameCar, text_Price, text_Tank, text_Popularity, text_Attractiveness;
    Ref<Button> buttonLeft, buttonRight, buttonBuy;
    // The spot on the stage.
    Ref<GameObject> positionObject;

private:
    void browse(int step);
    void updateInfoCar();
    void updateEnabledButtons();

    std::vector<std::shared_ptr<Car>> list_;
    int indexCar = 0;
};

} // namespace game
