/*
 * Plays the sequences that random taps would rarely complete: purchases, loans, jobs, travel and
 * dates. An errand starts at a door or in a phone application and walks through a fixed list of
 * targets, while a date grows out of a conversation answered row by row. Targets that are not on
 * the screen are passed over, so a sequence may be completed, cut short or mixed with stray taps,
 * and the checks after the move judge whatever state results.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/Records.h"
#include "player/Monkey.h"
#include "world/BuildObject.h"
#include "world/Human.h"

namespace game {
namespace {

// Rolled after each target: an errand of nine targets runs through without straying in about 47%
// of cases.
constexpr double kChanceOfStraying = 0.08;
constexpr double kSecondsBetweenTaps = 0.2;
constexpr int kLongestTalk = 12;

// Taps that chance alone would seldom make in a row. They begin at a door, or in a phone application.
struct Errand {
    // Matters only when `application` is null; errands on the phone put `none` here.
    typeBuilds door;
    const char* application;
    // Tapped in this order. An entry may name a control or something that contains controls, such
    // as a scrolling list.
    std::vector<const char*> targets;
};

using enum typeBuilds;
// clang-format off
const Errand kErrands[] = {
    {carDealirship, nullptr, {"Button_Visit", "buttonRight", "buttonRight", "buttonLeft", "buttonBuy", "button_cars", "button_ChooseCar", "contentTable", "button_GO"}},
    {gasStation,    nullptr, {"Button_Visit", "contentActions", "button_cars", "buttonRight", "buttonLeft", "button_ChooseCar", "button_backToCars", "button_ChooseCar", "contentTable", "button_GO"}},
    {park,          nullptr, {"Button_Visit", "button_metro", "contentTable", "button_GO", "buttonYes"}},
    {apartment,     nullptr, {"Button_RentRealty", "Button_Buy_household_items", "panel_HomeGoods/Scroll", "buttonBuy", "panel_HomeGoods/Scroll", "buttonBuy"}},
    {house,         nullptr, {"panel_info_buy_realty/buttonBuy", "Button_Visit"}},
    {supermarket,   nullptr, {"Button_Visit", "panel_Store/Scroll", "plusCountItemButton", "buyItemButton", "panel_Store/Scroll", "buyItemButton"}},
    {cafe,          nullptr, {"panel_info_open_company", "buttonBuy", "Button_Visit", "button_CompanyMenu", "upgrade_1", "buyUpgradeButton"}},
    {butik,         nullptr, {"panel_info_open_company", "buttonBuy", "panel_info_open_manage_company", "upgrade_1", "buyUpgradeButton"}},
    {none,          "job",   {"Panel_FindingJob/Scroll", "buttonGetJob", "buttonYes"}},
    {none,          "bank",  {"takeCreditField", "button_TakeCredit", "payCreditField", "button_MakePayCredit"}},
    {none,          "bank",  {"putAmountDepositField", "button_PutAmountDeposit", "takeAmountDepositField", "button_TakeAmountDeposit"}},
};
// clang-format on

bool leadsToDate(const ActionMyPlayer& option) {
    const typeDialog kind = option.type_dialog;
    return kind == typeDialog::contacts || kind == typeDialog::offetToSee || kind == typeDialog::time_1;
}

} // namespace

void Monkey::runErrand() {
    if (!hasAvatar())
        return;
    const Errand& errand = dice_.pick(kErrands);
    // Both ways lead through the street first, so an errand does not depend on the screen that the
    // last move left open.
    if (errand.application)
        openApplication(errand.application);
    else
        goTo(*sceneData().dict_builds.at(Player::nearest(errand.door)));
    for (const char* target : errand.targets) {
        // Something inside the target is tried first, which picks a row from a list; a target with
        // nothing inside is tapped itself. If both fail, the errand goes on with the next target.
        if (!tapWithin(target))
            tapAny({target});
        if (dice_.chance(kChanceOfStraying))
            tapAround();
        game_.wait(kSecondsBetweenTaps);
    }
}

void Monkey::openApplication(const char* key) {
    leaveForStreet();
    note(format("open the application {}", key));
    player_.openApplication(key);
}

// Keeps the date that is agreed, or talks to somebody for long enough that one may come of it.
void Monkey::goOnDate() {
    // The function calls itself at the end when a partner is waiting, and then takes the first
    // branch below. Each further call needs another draw of 0.7, so the chain comes to an end.
    if (!hasAvatar())
        return;
    if (const Human* partner = avatar().human_dating; partner && partner->awaitsDate()) {
        goTo(*sceneData().dict_builds.at(partner->build_date->idBuild));
        tapAny({"Button_Visit"});
        passTime();
        game_.wait(5);
    } else if (!hub().choosedHuman) {
        // Calls a known contact seven times in ten; otherwise, or with no contacts, it looks for
        // somebody among the people nearby.
        if (!playerData().contacts.empty() && dice_.chance(0.7)) {
            openApplication("contacts");
            tapWithin("contentContacts");
            tapAny({"button_call"});
        } else if (tapAny({"button_Humans"})) {
            tapWithin("panel_Humans/Scroll");
        }
        // Gives the conversation time to open, as the loop below ends at once without a partner in
        // it.
        game_.wait(1.5);
    }
    // The partner is looked up before each answer, because an answer may end the talk and answer()
    // needs one.
    for (int answers = 0; answers < kLongestTalk && hub().choosedHuman; ++answers)
        answer();
    // It would be a pity to sleep through it.
    if (const Human* partner = hasAvatar() ? avatar().human_dating.get() : nullptr)
        if (partner->awaitsDate() && dice_.chance(0.7))
            goOnDate();
}

void Monkey::answer() {
    // Over the longest talk of 12 answers this adds up to 60 points, which helps a rich monkey to
    // get as far as a date.
    if (rich_)
        hub().choosedHuman->pointsSympathy += 5;
    // Without rows to choose from, a message may be in the way, so it is closed first.
    if (!game_.find("contentActions"))
        tapAny({"button_closeMessage"});
    const auto forward =
        std::ranges::find_if(gameUI().actions, [](const auto& row) { return leadsToDate(*row.second); });
    // The first row that leads towards a date is preferred; if there is none, or it cannot be
    // tapped, any row will do to keep the talk going.
    if (forward == gameUI().actions.end() || !tapAny({("contentActions/" + forward->first).c_str()}))
        tapWithin("contentActions");
    game_.wait(kSecondsBetweenTaps);
}

} // namespace game
