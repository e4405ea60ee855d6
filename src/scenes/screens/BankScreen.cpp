#include "core/GameUI.h"
#include "core/SceneControl.h"
#include "panels/Panel_Bank.h"
#include "platform/ui/InputField.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

// Translated later.
constexpr const char* kPeriodLabels[Panel_Bank::kPeriods] = {"30 days", "90 days", "180 days"};
constexpr float kInfoHeight = 56;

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
Widget addAmountRow(Widget card, Panel_Bank& bank, Ref<InputField>& field, std::string name) {
    Widget row = card.addRow("Operation");
    field = row.addNumberField(std::move(name), "Amount", call(bank, &Panel_Bank::updateActiveButtons)).grow(2);
    return row;
}

void addLoan(Widget parent, Panel_Bank& bank) {
    Widget card = addSection(parent, "Loan", "Loan", "credit-card", Theme::kOrange);
    Widget figure = addFigure(card);
    figure.addLabel("You owe", Theme::kName);
    bank.textAmountCredit = figure.addText("textAmountCredit", Theme::kDisplay).color(Theme::kOrange);
    bank.textInfo_1 = figure.addText("textInfo_1", Theme::kCaption).height(kInfoHeight).centered();

    Widget tabs = card.addGrid("Periods", Panel_Bank::kPeriods, kFit, Theme::kSmallGap);
    for (int number = 1; number <= Panel_Bank::kPeriods; ++number) {
        Widget tab = tabs.addTab(format("tab_period_{}", number), kPeriodLabels[number - 1],
                                 call(bank, &Panel_Bank::selectPeriod, number));
        tab.sprite(Theme::well());
        bank.periods[number - 1] = {tab.child("Text").named(format("textPeriod_{}", number)),
                                    tab.child("Focus").named(format("focusPeriodObject_{}", number))};
    }
    bank.button_TakeCredit =
        addAmountRow(card, bank, bank.takeCreditField, "takeCreditField")
            .addButton("button_TakeCredit", "", Role::confirm, call(bank, &Panel_Bank::takeCreditAction))
            .grow(3);
    bank.button_MakePayCredit =
        addAmountRow(card, bank, bank.payCreditField, "payCreditField")
            .addButton("button_MakePayCredit", "Repay", Role::neutral, call(bank, &Panel_Bank::makePayCreditAction))
            .grow(3);
}

void addDeposit(Widget parent, Panel_Bank& bank) {
    Widget card = addSection(parent, "Deposit", "Deposit", "wallet", Theme::kGreen);
    Widget figure = addFigure(card);
    addEmblem(figure, "bank", Theme::kGreen);
    bank.textAmountDeposit = figure.addText("textAmountDeposit", Theme::kTitle).color(Theme::kGreen);
    bank.textInfo_2 = figure.addText("textInfo_2", Theme::kCaption).height(kInfoHeight).centered();

    bank.button_PutAmountDeposit = addAmountRow(card, bank, bank.putAmountDepositField, "putAmountDepositField")
                                       .addButton("button_PutAmountDeposit", "Put in", Role::confirm,
                                                  call(bank, &Panel_Bank::putAmountDepositAction))
                                       .grow(3);
    bank.button_TakeAmountDeposit = addAmountRow(card, bank, bank.takeAmountDepositField, "takeAmountDepositField")
                                        .addButton("button_TakeAmountDeposit", "Withdraw", Role::neutral,
                                                   call(bank, &Panel_Bank::takeAmountDepositAction))
                                        .grow(3);
}

} // namespace

void buildBankScreen(GameObject& screen, SceneControl& hub) {
    auto& bank = screen.add<Panel_Bank>();
    Widget(screen).addHeader("Bank", call(*hub.gameUI, &GameUI::closeMobilePanelExtra));
    Widget body = Widget(screen).addRow("Body").grow();
    addLoan(body, bank);
    addDeposit(body, bank);
}

} // namespace game
