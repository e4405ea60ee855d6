/*
 * Drives the bank page, where a player takes and repays a loan or fills and empties a deposit. The
 * four button actions go through transact, which applies the amount to the bank, saves, empties
 * the field and refreshes. Refreshing rewrites the texts and decides which buttons may be pressed,
 * and onLateUpdate repeats it when the balance or the day has changed.
 */
#include "panels/Panel_Bank.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Bank.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;

namespace {

Bank& bank() {
    return *playerData().bankData;
}

Bank::Limits depositLimits() {
    return {bank().minSummUnderPercents, bank().maxSummUnderPercents};
}

// Both ends count as inside. When the maximum lies below the minimum nothing fits, which is how an
// empty range disables a button.
bool within(double amount, Bank::Limits limits) {
    return amount >= limits.minimum && amount <= limits.maximum;
}

std::string limitsText(Bank::Limits limits) {
    return format("{} {}$. {} {}$", locText("Min amount"), numberText(limits.minimum), locText("Max amount"),
                  numberText(limits.maximum));
}

// With no debt it shows what may be borrowed for the given period; with a debt, the running
// payment and the days, and the period no longer matters.
std::string loanText(int period) {
    if (bank().summCredit <= 0)
        return limitsText(bank().getMinMaxSummCredit(period));
    // The days stay on one line with their number.
    return format("{}: {}$ {} {}\u00A0{}", locText("Loan payment every 7 days"), numberText(bank().paymentCredit),
                  locText("on"), numberText(bank().daysCredit), locText("days"));
}

std::string depositText() {
    if (bank().paymentProfit <= 0)
        return limitsText(depositLimits());
    return format("{} {}$", locText("Payments every 7 days in the amount of"), numberText(bank().paymentProfit));
}

} // namespace

void Panel_Bank::fill() {
    // Less than a dollar is written off.
    if (bank().summCredit > 0 && bank().summCredit < 1) {
        bank().summCredit = 0;
        bank().updateSummCredit(avatar(), 0);
    }
    // What was typed before stays, and the buttons judge it afresh.
    updatePeriod(1);
}

void Panel_Bank::selectPeriod(int periodNumber) {
    sounds().playSwipe();
    updatePeriod(periodNumber);
}

// Periods count from 1 while the tabs are stored from 0. The refresh follows because loan limits
// and rate depend on the period.
void Panel_Bank::updatePeriod(int periodNumber) {
    selectedPeriod = periodNumber;
    for (int number = 1; number <= kPeriods; ++number) {
        const PeriodTab& tab = periods[number - 1];
        tab.textPeriod->style.color = number == selectedPeriod ? chosenPeriodColor : otherPeriodColor;
        tab.focusPeriodObject->setActive(number == selectedPeriod);
    }
    refresh();
}

void Panel_Bank::onLateUpdate() {
    // Compares with the values last drawn, so the page is not rebuilt on every frame.
    if (hasAvatar() && (playerData().balance != shownBalance_ || playerData().day != shownDay_))
        refresh();
}

void Panel_Bank::refresh() {
    // Noted on every refresh, whatever caused it; otherwise onLateUpdate would see a difference
    // and refresh again each frame.
    shownBalance_ = playerData().balance;
    shownDay_ = playerData().day;
    updateInfoBank();
    updateActiveButtons();
}

void Panel_Bank::updateActiveButtons() {
    const auto loan = takeCreditField->wholeNumber();
    const auto repayment = payCreditField->wholeNumber();
    const auto deposit = putAmountDepositField->wholeNumber();
    const auto withdrawal = takeAmountDepositField->wholeNumber();
    // One field that does not hold a whole number disables all four buttons. Each check below
    // tests this first, so an empty result is never dereferenced.
    const bool sound = loan && repayment && deposit && withdrawal;
    const double balance = playerData().balance;

    // A new loan is offered only when the old one is paid off. The label shows the rate of the
    // chosen period either way.
    labelButton(*button_TakeCredit,
                format("{} {}%", locText("Take credit at"), numberText(bank().getCreditRate(selectedPeriod))),
                sound && bank().summCredit <= 0 && within(*loan, bank().getMinMaxSummCredit(selectedPeriod)));
    // Capped by both debt and cash: owing 500 with a balance of 300 allows 1 to 300. Without debt
    // or money the maximum falls below 1 and nothing passes.
    button_MakePayCredit->interactable = sound && within(*repayment, {1, std::min(bank().summCredit, balance)});
    // The deposit must fit the bank's limits and also be covered by the player's balance.
    button_PutAmountDeposit->interactable = sound && within(*deposit, depositLimits()) && *deposit <= balance;
    button_TakeAmountDeposit->interactable = sound && within(*withdrawal, {1, bank().summUnderPercents});
}

void Panel_Bank::updateInfoBank() {
    const std::string rate = format(" ({} {}%)", locText("under"), numberText(bank().actualPercentsForMySumm));
    textAmountCredit->setText(moneyText(bank().summCredit));
    textInfo_1->setText(loanText(selectedPeriod));
    textAmountDeposit->setText(
        format("{} {}${}", locText("Amount"), numberText(bank().summUnderPercents), colored(rate, "white")));
    textInfo_2->setText(depositText());
}

void Panel_Bank::transact(InputField& field, const std::function<void(double)>& operation) {
    sounds().playClick();
    // The buttons guard the limits; what is not a whole number moves nothing.
    const auto amount = field.wholeNumber();
    if (!amount)
        return;
    // Saving comes after the operation, so the file holds the new amounts. The field is emptied
    // before the refresh, which judges the buttons by what the fields then contain.
    operation(*amount);
    avatar().saveData();
    field.setText("");
    refresh();
}

void Panel_Bank::takeCreditAction() {
    transact(*takeCreditField, [this](double amount) {
        // This call is not given the avatar, so the borrowed money is added to the balance
        // separately. The other three operations pass the avatar to the bank.
        bank().setSummCredit(amount, selectedPeriod);
        avatar().updateBalance(amount);
    });
}

void Panel_Bank::makePayCreditAction() {
    // The sign gives the direction: typing 200 passes -200, which lowers the debt. Withdrawals
    // from the deposit work the same way.
    transact(*payCreditField, [](double amount) { bank().updateSummCredit(avatar(), -amount); });
}

void Panel_Bank::putAmountDepositAction() {
    transact(*putAmountDepositField, [](double amount) { bank().updateSummUnderPercents(avatar(), amount); });
}

void Panel_Bank::takeAmountDepositAction() {
    transact(*takeAmountDepositField, [](double amount) { bank().updateSummUnderPercents(avatar(), -amount); });
}

void Panel_Bank::closePanel() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
