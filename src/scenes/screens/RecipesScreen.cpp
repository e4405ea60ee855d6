/*
 * Builds the recipe screen: a header and a grid whose template card shows a dish next to its name,
 * ingredients and a level badge. The panel component handles closing and gets the grid's content
 * object.
 */
#include "panels/Panel_Recipes.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr Vec2 kRecipeSize{430, 150};
constexpr float kDishWidth = 130;

} // namespace

void buildRecipesScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& recipes = screen.add<Panel_Recipes>();
    Widget(screen).addHeader("Recipes", call(recipes, &Panel_Recipes::action_close));
    const ListWidget list = addReadingGrid(screen, "contentTable", kRecipeSize);
    recipes.contentTable = list.content.object();

    Widget card = list.item.row();
    // grow(0) keeps the well at its set width of 130, so the texts take what is left of the
    // 430-wide card.
    card.addModelWell().grow(0).width(kDishWidth);
    Widget texts = card.addColumn("Texts", Theme::kSmallGap / 2).grow();
    Widget head = texts.addRow("Head", Theme::kSmallGap).align(Align::start);
    head.addText("Name", Theme::kHeading).lines(1).grow();
    head.addIcon({}, Theme::kWhite, 24);
    texts.addText("Ingr", Theme::kCaption).textAlign(Align::start, Align::start).grow();
    texts.addRow("LayerLevel").addBadge("Req").get<Text>().style.color = Theme::kRed;
}

} // namespace game
