/*
 * Moves the player's regular money: company profits and taxes, bills for owned homes, and rent.
 * Each paying method walks a table in `player_data`, posts the amounts through `updateBalance` and
 * then shows a single message. `getProfitAndExpenses` turns the same records into rows and posts
 * nothing itself; it shares the home helpers with the billing, so a listed bill equals the charged
 * one. Nothing here looks at the calendar, so how often a payment happens depends on the caller.
 */
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"

namespace game {
namespace {

using GlobalFunctions::locText;

// A week's bills, as a share of a home's price.
constexpr double kBillShare = 0.001;

// Rent and ownership exclude each other: a home with any rent is never billed as owned, even if it
// also has a purchase price.
bool isOwned(const Build& home) {
    return home.priceRent == 0 && home.priceRealty > 0;
}

// A home priced at 120000 costs 120 a week. Rounding is done per home, so the lines of the report
// add up to the sum that is charged.
double weeklyBill(const Build& home) {
    return roundHalfEven(home.priceRealty * kBillShare);
}

// The member pointer selects which kind of points to add up, so one loop serves all six kinds. No
// companies give 0.
int sumOver(const Table<Company>& companies, int Company::*points) {
    int sum = 0;
    for (const auto& [id, company] : companies)
        sum += (*company).*points;
    return sum;
}

} // namespace

void MyPlayer::calculateProfitFromBusiness() {
    const Table<Company>& companies = player_data->companies;
    if (companies.empty())
        return;
    std::string report;
    for (const auto& [id, company] : companies) {
        // Upgrades are recalculated before the profit is read; the tax and accounting loops keep
        // the same order.
        company->calculateCurrentUpgrades(*this);
        updateBalance(company->profitAfterUpgrade);
        report += format("{0} +{1}$\n", company->name, numberText(company->profitAfterUpgrade));
    }
    showMessage(report, locText("Daily report"));

    // Points are credited once for all companies together. Business gets one more than the sum, so
    // extras of 2 and 3 give a count of 6, and a player whose companies add nothing still gets 1.
    // A sum of 0 for another kind passes through `updateParametr` without a message.
    updateParametr("points_business", sumOver(companies, &Company::extraPointBusiness) + 1);
    updateParametr("points_intellect", sumOver(companies, &Company::extraPointIntellect));
    updateParametr("points_popularity", sumOver(companies, &Company::extraPointPopulatiry));
    updateParametr("points_IT", sumOver(companies, &Company::extraPointIT));
    updateParametr("points_design", sumOver(companies, &Company::extraPointDesign));
    updateParametr("points_sales", sumOver(companies, &Company::extraPointSales));
}

void MyPlayer::calculateTaxFromBusiness() {
    std::string report;
    for (const auto& [id, company] : player_data->companies) {
        company->calculateCurrentUpgrades(*this);
        updateBalance(-company->taxEveryWeek);
        report += format("{0} -{1}$\n", company->name, numberText(company->taxEveryWeek));
    }
    if (!report.empty())
        showMessage(report, locText("Taxes from my companies"));
}

void MyPlayer::writeBillsForRealties() {
    std::string report;
    double sum = 0;
    for (const auto& [id, home] : player_data->realty) {
        if (isOwned(*home)) {
            sum += weeklyBill(*home);
            report +=
                format("{} {} {}$\n", locText("Bill for"), locText(home->nameOfPlace), numberText(weeklyBill(*home)));
        }
    }
    // Homes cheap enough for their bill to round to 0 add a report line but no money; if that is
    // all there is, neither a charge nor a message follows.
    if (sum <= 0)
        return;
    updateBalance(-sum);
    showMessage(report, locText("Household bills"));
}

void MyPlayer::writeRent() {
    double sum = 0;
    for (const auto& [id, home] : player_data->realty)
        if (home->priceRent > 0)
            sum += home->priceRent;
    if (sum <= 0)
        return;
    updateBalance(-sum);
    showMessage(format("{0} {1}$", locText("Rental apartment"), numberText(sum)), locText("Results of the day"));
}

std::vector<AccountingRow> MyPlayer::getProfitAndExpenses() {
    using enum AccountingRow::Kind;
    const std::string daily = locText("Per day");
    const std::string weekly = locText("Per week");
    const Job& job = *player_data->jobData;
    const Bank& bank = *player_data->bankData;

    std::vector<AccountingRow> rows;
    if (job.profitDay > 0)
        rows.push_back({job.name, daily, job.getProfit(*player_data), income});
    for (const auto& [id, company] : player_data->companies) {
        company->calculateCurrentUpgrades(*this);
        const std::string title = locText("Company") + " " + company->name;
        rows.push_back({title, daily, company->profitAfterUpgrade, income});
        rows.push_back({title + " " + locText("(Tax)"), weekly, company->taxEveryWeek, expense});
    }
    if (bank.paymentProfit > 0)
        rows.push_back({locText("Deposit interest"), weekly, bank.paymentProfit, income});
    if (bank.paymentCredit > 0)
        rows.push_back({locText("Credit"), weekly, bank.paymentCredit, expense});
    for (const auto& [id, home] : player_data->realty) {
        // A rented home gives a rent row and an owned one a bill row. A home with neither price
        // gives none.
        if (home->priceRent > 0)
            rows.push_back({locText(home->nameOfPlace) + " " + locText("(Rent)"), weekly, home->priceRent, expense});
        else if (isOwned(*home))
            rows.push_back(
                {locText("Bill for") + " " + locText(home->nameOfPlace), weekly, weeklyBill(*home), expense});
    }
    return rows;
}

} // namespace game
