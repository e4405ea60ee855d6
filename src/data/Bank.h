#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// The player's account: a deposit with weekly interest, at most one loan repaid weekly, and a credit history that makes
// later loans cheaper or dearer. A loan's kind is 1, 2 or 3, for 30, 90 or 180 days.
struct Bank {
    struct Limits {
        double minimum = 0;
        double maximum = 0;
    };

    std::string id = "bank_1";
    std::string name;
    std::string textInfo;
    // The deposit, and its weekly interest in percent.
    double summUnderPercents = 0;
    double actualPercentsForMySumm = 1;
    // What is owed; 0 without a loan.
    double summCredit = 0;
    double creditRate = 12;
    double minSummUnderPercents = 100;
    double maxSummUnderPercents = 100000000;
    double minSummCredit = 100;
    double maxSummCredit = 10000;
    // The next week's interest and loan payment.
    double paymentProfit = 0;
    double paymentCredit = 0;
    double typeTimeCredit = 0;
    double daysCredit = 0;
    // The day of the loan's and of the deposit's week, 1 to 7; 0 while there is none.
    double dayCounterCredit = 0;
    double dayPayment = 0;
    // From -3 to 3.
    double statusHistoryBank = 0;

    // In percent.
    double getCreditRate(double kind) const;
    Limits getMinMaxSummCredit(double kind) const;
    // Opens a loan. The caller pays the amount out.
    void setSummCredit(double summValue, double timeCredit);
    // Works out `paymentCredit`.
    void getPaymentCredit();
    // A negative amount is a repayment from the balance.
    void updateSummCredit(MyPlayer& mainHeroData, double summValue, bool updateDays = false);
    // Adds to the deposit. The balance falls by as much with `fromBalance`, and rises by as much without.
    void updateSummUnderPercents(MyPlayer& mainHeroData, double summValue, bool fromBalance = true);
    // One day passes.
    void updateBankDay(MyPlayer& mainHeroData);

    SAVED_FIELDS(Bank, id, name, textInfo, summUnderPercents, actualPercentsForMySumm, summCredit, creditRate,
                 minSummUnderPercents, maxSummUnderPercents, minSummCredit, maxSummCredit, paymentProfit, paymentCredit,
                 typeTimeCredit, daysCredit, dayCounterCredit, dayPayment, statusHistoryBank)

private:
    void autoUpdateSummUnderPercents(MyPlayer& mainHeroData);
    void autoUpdateSummCredit(MyPlayer& mainHeroData);
    void takeWeeklyPayment(MyPlayer& mainHeroData);
    void closeLoan();
};

} // namespace game
