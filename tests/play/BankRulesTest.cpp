/*
 * Runs the bank's daily update on a bank object of the test's own and checks loans, deposits and
 * the credit history. The days are passed by calling the update directly, so the game's clock
 * plays no part; the player's balance is the only thing shared with the game.
 */
#include "core/MyPlayer.h"
#include "data/Bank.h"
#include "data/PlayerData.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class BankRulesTest : public PlayTest {
protected:
    void SetUp() override {
        beginFreePlay();
        playerData().balance = 20000;
    }
    void passDays(int days) {
        for (int day = 0; day < days; ++day)
            bank.updateBankDay(avatar());
    }

    Bank bank;
};

TEST_F(BankRulesTest, ALoanIsRepaidWeeklyAndShapesTheHistory) {
    bank.setSummCredit(1000, 1);
    passDays(6);
    EXPECT_EQ(bank.summCredit, 1120);
    passDays(1);
    EXPECT_EQ(std::tuple(bank.summCredit, bank.daysCredit, bank.paymentCredit), std::tuple(859, 22, 273));

    // One less than the payment of 273, so nothing is debited, the debt stays at 859 and the
    // history drops to -1.
    playerData().balance = 272;
    passDays(7);
    EXPECT_EQ(std::tuple(bank.summCredit, bank.statusHistoryBank), std::tuple(859, -1));
    EXPECT_EQ(bank.getCreditRate(1), 15);
    EXPECT_EQ(bank.getMinMaxSummCredit(2).maximum, 18000);

    playerData().balance = 1000;
    passDays(70);
    // Over these ten weeks the debits add up to just the 859 still owed, and then they stop.
    EXPECT_EQ(playerData().balance, 1000 - 859);
    EXPECT_EQ(std::tuple(bank.summCredit, bank.paymentCredit, bank.statusHistoryBank), std::tuple(0, 0, 1));
}

TEST_F(BankRulesTest, ALoanRepaidOnTheEveOfAPaymentIsNotDebitedAgain) {
    bank.setSummCredit(1000, 1);
    passDays(6);
    bank.updateSummCredit(avatar(), -1120);
    EXPECT_EQ(bank.paymentCredit, 0);
    passDays(8);
    EXPECT_EQ(playerData().balance, 20000 - 1120);
    EXPECT_EQ(bank.statusHistoryBank, 1);
}

TEST_F(BankRulesTest, InterestGoesToBothDepositAndBalance) {
    bank.updateSummUnderPercents(avatar(), 10000);
    passDays(7);
    // One percent of 10000 goes to each side: the deposit grows to 10100, and the balance goes
    // from 20000 - 10000 to 10100. The next payment is then one percent of the new deposit, 101.
    EXPECT_EQ(std::tuple(bank.summUnderPercents, bank.paymentProfit, playerData().balance),
              std::tuple(10100, 101, 10100));
    bank.updateSummUnderPercents(avatar(), -10100);
    passDays(1);
    EXPECT_EQ(bank.dayPayment, 0);
}

} // namespace
} // namespace game
