/*
 * Keeps the player's loan and interest-bearing deposit. Terms depend on the kind of loan and are
 * scaled by the credit history. `updateBankDay` moves two separate weekly cycles on by a day, one
 * paying interest and one collecting the loan payment. In both, day 0 means that the cycle is not
 * running.
 */
#include "data/Bank.h"

#include "core/GameTime.h"
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"

#include <algorithm>

namespace game {
namespace {

using GameTime::kDaysPerWeek;
using GlobalFunctions::locText;

constexpr double kBestHistory = 3;
constexpr double kWorstHistory = -3;

struct LoanTerms {
    double days;
    double rate;
    Bank::Limits limits;
};

LoanTerms termsOf(double kind) {
    if (kind == 2)
        return {90, 10, {200, 20000}};
    if (kind == 3)
        return {180, 8, {300, 30000}};
    // An unknown kind gets the shortest loan's rate and limits but 0 days, for which no payment is
    // worked out.
    return {kind == 1 ? 30.0 : 0.0, 12, {100, 10000}};
}

struct HistoryFactors {
    double history;
    double rate;
    double limits;
};

// clang-format off
constexpr HistoryFactors kHistoryFactors[] = {
    {-3, 2, 0.7},
    {-2, 1.5, 0.8},
    {-1, 1.25, 0.9},
    {1, 0.9, 1.5},
    {2, 0.8, 2},
    {3, 0.7, 3},
};
// clang-format on

HistoryFactors factorsOf(double history) {
    // An exact match is enough, as history moves in steps of 1. A history of 0 has no row and
    // leaves the terms unscaled.
    for (const HistoryFactors& factors : kHistoryFactors)
        if (factors.history == history)
            return factors;
    return {history, 1, 1};
}

// Moves a running weekly cycle on by one day, and tells whether a week is over.
bool weekEnds(double& dayOfCycle) {
    // Starting from day 1, the seventh call reaches 8, resets the day to 1 and reports the week.
    if (dayOfCycle <= 0 || ++dayOfCycle <= kDaysPerWeek)
        return false;
    dayOfCycle = 1;
    return true;
}

void tell(const std::string& text) {
    showMessage(text, locText("Bank"));
}

} // namespace

double Bank::getCreditRate(double kind) const {
    // Kind 2 with a history of 3 gives 10 * 0.7 = 7 percent.
    return termsOf(kind).rate * factorsOf(statusHistoryBank).rate;
}

Bank::Limits Bank::getMinMaxSummCredit(double kind) const {
    const Limits base = termsOf(kind).limits;
    const double factor = factorsOf(statusHistoryBank).limits;
    return {roundHalfEven(base.minimum * factor), roundHalfEven(base.maximum * factor)};
}

void Bank::setSummCredit(double summValue, double timeCredit) {
    creditRate = getCreditRate(timeCredit);
    // Interest is charged once, up front: 1000 for kind 1 with a history of 0 becomes a debt of
    // 1120.
    summCredit = roundHalfEven(summValue * (1 + creditRate / 100));
    typeTimeCredit = timeCredit;
    daysCredit = termsOf(timeCredit).days;
    dayCounterCredit = 1;
    // Comes last because it reads the debt and the days set above; here 1120 * 7 / 30 rounds to
    // 261.
    getPaymentCredit();
}

void Bank::getPaymentCredit() {
    // A week's share of the debt; the last payment takes whatever is left.
    if (summCredit > 0 && daysCredit > 0)
        paymentCredit = roundHalfEven(summCredit * std::min<double>(daysCredit, kDaysPerWeek) / daysCredit);
}

void Bank::updateSummCredit(MyPlayer& mainHeroData, double summValue, bool updateDays) {
    // The same signed sum goes to balance and debt, so a repayment is negative: -261 takes 261
    // from the balance and cuts 1120 to 859.
    mainHeroData.updateBalance(summValue);
    summCredit = roundHalfEven(summCredit + roundHalfEven(summValue));
    if (updateDays)
        --daysCredit;
    getPaymentCredit();
    if (summCredit <= 0) {
        closeLoan();
        statusHistoryBank = std::min(statusHistoryBank + 1, kBestHistory);
    }
}

void Bank::updateSummUnderPercents(MyPlayer& mainHeroData, double summValue, bool fromBalance) {
    const double amount = roundHalfEven(summValue);
    // With `fromBalance` the money moves between balance and deposit, and a negative sum moves it
    // back.
    mainHeroData.updateBalance(fromBalance ? -amount : amount);
    summUnderPercents += amount;
    paymentProfit = roundHalfEven(summUnderPercents * actualPercentsForMySumm / 100);
    // Only a stopped cycle is started, so adding to a deposit does not put off the interest day.
    if (dayPayment == 0)
        dayPayment = 1;
}

void Bank::updateBankDay(MyPlayer& mainHeroData) {
    // Interest comes first, so that it is credited before the loan check reads the balance.
    autoUpdateSummUnderPercents(mainHeroData);
    autoUpdateSummCredit(mainHeroData);
}

void Bank::autoUpdateSummUnderPercents(MyPlayer& mainHeroData) {
    const double interest = roundHalfEven(paymentProfit);
    // `weekEnds` must stand first: it advances the day, which has to happen even when no interest
    // is due.
    if (weekEnds(dayPayment) && interest > 0) {
        updateSummUnderPercents(mainHeroData, interest, false);
        tell(format("{} +{}$", locText("Interest accrued to the bank account:"), numberText(interest)));
    }
    if (summUnderPercents <= 0)
        dayPayment = 0;
}

void Bank::autoUpdateSummCredit(MyPlayer& mainHeroData) {
    if (weekEnds(dayCounterCredit)) {
        if (summCredit <= 1)
            summCredit = 0;
        if (paymentCredit <= mainHeroData.player_data->balance) {
            takeWeeklyPayment(mainHeroData);
        } else {
            // A missed payment leaves the debt and the days as they are and costs one step of
            // history, down to -3. The next try is a week later.
            tell(locText("There were no funds in the account and the loan payment was overdue."));
            statusHistoryBank = std::max(statusHistoryBank - 1, kWorstHistory);
        }
    }
    if (summCredit <= 0)
        closeLoan();
}

void Bank::takeWeeklyPayment(MyPlayer& mainHeroData) {
    // Copied because `updateSummCredit` recalculates or clears `paymentCredit` before the message
    // is shown.
    const double payment = paymentCredit;
    daysCredit -= std::min<double>(daysCredit, kDaysPerWeek);
    updateSummCredit(mainHeroData, -payment, true);
    tell(format("{} -{}$", locText("Loan payment debited:"), numberText(payment)));
    if (summCredit > 0)
        return;
    tell(locText("Your loan is closed."));
    // A loan that ran its course improves the history a second time.
    if (statusHistoryBank < kBestHistory) {
        tell(locText("The credit history has improved."));
        ++statusHistoryBank;
    }
}

void Bank::closeLoan() {
    // Clearing the day counter is what stops the weekly collection.
    summCredit = paymentCredit = dayCounterCredit = 0;
}

} // namespace game
