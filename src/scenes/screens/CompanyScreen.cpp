/*
 * Builds the company screen as a grid of upgrades beside a narrow column of figures with the buy
 * button beneath. The grid's content object and the figures' texts go to the panel, and a click on
 * the button calls its buy action. The level, profit and tax have captions here but no values.
 */
#include "panels/Panel_CompanyManagement.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {
namespace {

constexpr Vec2 kUpgradeSize{340, 84};
constexpr float kFiguresWidth = 176;

// Returns the figure's text.
Widget addFigure(Widget parent, std::string label, std::string name, Color color) {
    // With no width of its own, each figure takes that of the column, and growing shares out the
    // height.
    Widget well = parent.addWell("Figure").column(0).padding({Theme::kSmallGap, 0}).align(Align::center).grow();
    well.addLabel(std::move(label), Theme::kCaption).centered().lines(1);
    return well.addText(std::move(name), Theme::kTitle).color(color).centered();
}

// Lays out the grid's item: a place for an icon, then the name and price on one line above two
// lines of text. The icon, name and text start empty.
void declareUpgrade(Widget row) {
    row.row().padding({Theme::kGap, 2}).align(Align::start);
    row.addGroup("Lock").size(Theme::kIconSize, Theme::kIconSize).addIcon({});
    Widget texts = row.addColumn("Texts", 0).grow();
    Widget head = texts.addRow("Head");
    head.addText("Name", Theme::kName).grow();
    ShopParts::addPrice(head);
    texts.addText("Text", Theme::kCaption).lines(2);
}

} // namespace

void buildCompanyScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& company = screen.add<Panel_CompanyManagement>();
    Widget body = Widget(screen).addRow("Body", Theme::kSmallGap).grow();
    const ListWidget upgrades = body.addGridList("contentUpgradeTable", kUpgradeSize);
    // The panel gets the content that holds the entries, not the view around it.
    company.contentUpgradeTable = upgrades.content.object();
    declareUpgrade(upgrades.item);

    Widget figures = body.addColumn("Figures", Theme::kSmallGap).width(kFiguresWidth);
    company.textLevelCompany = addFigure(figures, "Level", "textLevelCompany", Theme::kBlue);
    company.textProfitCompany = addFigure(figures, "Profit per day", "textProfitCompany", Theme::kGreen);
    company.textTaxCompany = addFigure(figures, "Tax per week", "textTaxCompany", Theme::kRed);
    company.buyUpgradeButton =
        ShopParts::addBuyButton(figures, "buyUpgradeButton", call(company, &Panel_CompanyManagement::buyUpgradeAction));
}

} // namespace game
