#pragma once

#include "core/Panel.h"

namespace game {

// The offer of money for watching an advertisement. The sum grows with the balance.
class Panel_Offers_Ads final : public Panel {
public:
    void fill();
    void action_getMoneyBonus();
    void closeAction();

    // A watched advertisement is used up, and the next one takes a moment to load.
    void onUpdate() override;

    Ref<GameObject> button_getMoneyBonus;
    Ref<Text> value_getMoneyBonus;

private:
    double bonus_money = 0;
};

} // namespace game
