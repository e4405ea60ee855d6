/*
 * Builds the bank as two cards side by side, a loan and a deposit, both made from the same
 * helpers: a titled section, a sunken figure, and rows that pair an amount field with a button.
 * Every text, field and button the panel needs is stored in it as it is built, and typing, tabs
 * and buttons call the panel's methods. The sums and the rules for them are not worked out here.
 */
#include "panels/Panel_Bank.h"
#include "platform/ui/InputField.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

// Ties a loan period's label to the method that selects it. The method is a member pointer because
// the table is constant, and the panel to call it on is known only when the screen is built.
struct Period {
    const char* label;
    void (Panel_Bank::*select)();
};

// Translated later.
constexpr Period kPeriods[Panel_Bank::kPeriods] = {
    {"30 days", &Panel_Bank::selectPeriod_1},
    {"90 days", &Panel_Bank::selectPeriod_2},
    {"180 days", &Panel_Bank::selectPeriod_3},
};

// Both info texts keep this height however much they say, so the layout around them stays still.
constexpr float kInfoHeight = 56;

// Returns the whole card rather than its head, so that what the caller adds next stacks up under
// the title.
Widget addSection(Widget parent, std::string name, std::string label, std::string_view icon, Color color) {
    Widget card = parent.addCard(std::move(name)).grow().column().padding(Theme::kPadding);
    Widget head = card.addRow("Head").align(Align::start);
    head.addIcon(icon, color, 36);
    head.addLabel(std::move(label), Theme::kHeading).lines(1);
    return card;
}

// The sunken display of what is owed or saved.
Widget addFigure(Widget card) {
    return card.addWell("Figure").column(0).grow().align(Align::center);
}

// A field for an amount, with room beside it for the button that moves it.
Widget addAmountRow(Widget card, Ref<InputField>& field, std::string name, Handler onChanged) {
    // Hands the field back through the reference and returns the row, to which the caller adds its
    // button. The field grows by 2 and the callers' buttons by 3, which splits the row's spare
    // width two to three.
    Widget row = card.addRow("Operation");
    field = row.addNumberField(std::move(name), "Amount", std::move(onChanged)).grow(2);
    return row;
}

void addLoan(Widget parent, Panel_Bank& bank) {
    Widget card = addSection(parent, "Loan", "Loan", "credit-card", Theme::kOrange);
    Widget figure = addFigure(card);
    figure.addLabel("You owe", Theme::kName);
    bank.textAmountCredit = figure.addText("textAmountCredit", Theme::kDisplay).color(Theme::kOrange);
    bank.textInfo_1 = figure.addText("textInfo_1", Theme::kCaption).height(kInfoHeight).centered();

    bank.chosenPeriodColor = Theme::kWhite;
    bank.otherPeriodColor = Theme::kOtherTab;
    Widget tabs = card.addGrid("Periods", Panel_Bank::kPeriods, kFit, Theme::kSmallGap);
    // Names count from 1 and arrays from 0: number 2 makes tab_period_2 from kPeriods[1], "90
    // days", calls selectPeriod_2 and fills bank.periods[1].
    for (int number = 1; number <= Panel_Bank::kPeriods; ++number) {
        const Period& period = kPeriods[number - 1];
        Widget tab = tabs.addTab(format("tab_period_{}", number), period.label, call(bank, period.select));
        tab.sprite(Theme::well());
        // The children are found by the names the tab gives them, and only then renamed. The other
        // way round, the lookups would miss.
        bank.periods[number - 1] = {tab.child("Text").named(format("textPeriod_{}", number)),
                                    tab.child("Focus").named(format("focusPeriodObject_{}", number))};
    }
    // This button gets no words here, unlike the screen's other three.
    bank.button_TakeCredit =
        addAmountRow(card, bank.takeCreditField, "takeCreditField", call(bank, &Panel_Bank::changeTakeCreditAction))
            .addButton("button_TakeCredit", "", Role::confirm, call(bank, &Panel_Bank::takeCreditAction))
            .grow(3);
    bank.button_MakePayCredit =
        addAmountRow(card, bank.payCreditField, "payCreditField", call(bank, &Panel_Bank::changePayCreditAction))
            .addButton("button_MakePayCredit", "Repay", Role::neutral, call(bank, &Panel_Bank::makePayCreditAction))
            .grow(3);
}

// Follows the loan's pattern without the periods: what is typed in a field goes to its change
// action, and the button beside it to the action that moves the money.
void addDeposit(Widget parent, Panel_Bank& bank) {
    Widget card = addSection(parent, "Deposit", "Deposit", "wallet", Theme::kGreen);
    Widget figure = addFigure(card);
    addEmblem(figure, "bank", Theme::kGreen);
    bank.textAmountDeposit = figure.addText("textAmountDeposit", Theme::kTitle).color(Theme::kGreen);
    bank.textInfo_2 = figure.addText("textInfo_2", Theme::kCaption).height(kInfoHeight).centered();

    bank.button_PutAmountDeposit = addAmountRow(card, bank.putAmountDepositField, "putAmountDepositField",
                                                call(bank, &Panel_Bank::changePutAmountDepositAction))
                                       .addButton("button_PutAmountDeposit", "Put in", Role::confirm,
                                                  call(bank, &Panel_Bank::putAmountDepositAction))
                                       .grow(3);
    bank.button_TakeAmountDeposit = addAmountRow(card, bank.takeAmountDepositField, "takeAmountDepositField",
                                                 call(bank, &Panel_Bank::changeTakeAmountDepositAction))
                                        .addButton("button_TakeAmountDeposit", "Withdraw", Role::neutral,
                                                   call(bank, &Panel_Bank::takeAmountDepositAction))
                                        .grow(3);
}

} // namespace

void buildBankScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& bank = screen.add<Panel_Bank>();
    Widget(screen).addHeader("Bank", call(bank, &Panel_Bank::closePanel));
    Widget body = Widget(screen).addRow("Body").grow();
    addLoan(body, bank);
    addDeposit(body, bank);
}

} // namespace game
