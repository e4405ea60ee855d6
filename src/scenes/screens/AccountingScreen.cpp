/*
 * Builds the income and expenses screen: a header that closes the panel, and a list whose content
 * object goes to the panel while its item is shaped into a row of icon, name, text and price.
 */
#include "panels/Panel_ProfitExpenses.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {

void buildAccountingScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& accounts = screen.add<Panel_ProfitExpenses>();
    Widget(screen).addHeader("Income and expenses", call(accounts, &Panel_ProfitExpenses::closePanel));
    const ListWidget list = addReadingList(screen, "contentProfitsAndExpenses");
    accounts.contentProfitsAndExpenses = list.content.object();
    addEmptyNote(list.content, "calculator", "No regular income or bills yet. Wages, rent and taxes will show here.");

    // Shapes the list's item: the places get names here, but no icon and no words yet.
    Widget row = list.item.row(Theme::kPadding).padding({Theme::kPadding, Theme::kGap}).align(Align::start);
    row.addImage("Tile", Theme::well()).size(52, 52).addIcon({}, Theme::kWhite, 32);
    Widget texts = row.addColumn("Texts", 0).grow();
    texts.addText("Name", Theme::kName);
    texts.addText("Text", Theme::kCaption);
    row.addText("Price", Theme::kTitle);
}

} // namespace game
