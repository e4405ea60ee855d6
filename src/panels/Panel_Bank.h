#pragma once

#include "core/Panel.h"
#include "platform/base/Color.h"

#include <array>

namespace platform {
class InputField;
}

namespace game {

// The phone's bank. It takes and repays a loan, and moves money into and out of the deposit; a button is usable only
// while the amount typed beside it obeys the account's limits. The account's own rules are those of `Bank`.
class Panel_Bank final : public Panel {
public:
    static constexpr int kPeriods = 3;

    struct PeriodTab {
        Ref<Text> textPeriod;
        Ref<GameObject> focusPeriodObject;
    };

    void fill();
    void closePanel();

    void selectPeriod_1() { selectPeriod(1); }
    void selectPeriod_2() { selectPeriod(2); }
    void selectPeriod_3() { selectPeriod(3); }

    // The amount in a field has changed.
    void changeTakeCreditAction() { updateActiveButtons(); }
    void changePayCreditAction() { updateActiveButtons(); }
    void changePutAmountDepositAction() { updateActiveButtons(); }
    void changeTakeAmountDepositAction() { updateActiveButtons(); }

    void takeCreditAction();
    void makePayCreditAction();
    void putAmountDepositAction();
    void takeAmountDepositAction();

    // The clock runs on, and a payment or a new day moves the limits.
    void onLateUpdate() override;

    Ref<InputField> payCreditField, takeCreditField, takeAmountDepositField, putAmountDepositField;
    Ref<Button> button_TakeCredit, button_MakePayCredit, button_TakeAmountDeposit, button_PutAmountDeposit;
    std::array<PeriodTab, kPeriods> periods;
    Color chosenPeriodColor, otherPeriodColor;
    Ref<Text> textAmountCredit, textInfo_1, textAmountDeposit, textInfo_2;

private:
    // `periodNumber` counts from 1.
    void selectPeriod(int periodNumber);
    void updatePeriod(int periodNumber);
    void updateActiveButtons();
    void updateInfoBank();
    void refresh();
    // Carries out an operation with the field's amount, saves, and empties the field.
    void transact(InputField& field, const std::function<void(double amount)>& operation);

    int selectedPeriod = 1;
    double shownBalance_ = 0;
    int shownDay_ = 0;
};

} // namespace game
