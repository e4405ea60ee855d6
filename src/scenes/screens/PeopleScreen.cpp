/*
 * Builds the window of people as a grid of cards, with a figure above a caption that bears the
 * name. One card is shaped here as the grid's template; the panel component gets the grid's
 * content object and handles the close button.
 */
#include "panels/Panel_Humans.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/FigureView.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr Vec2 kCardSize{164, 226};
constexpr float kShareOfFigure = 0.6f;

} // namespace

void buildPeopleScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& people = screen.add<Panel_Humans>();
    Widget window = Widget(screen).addPanel("PeopleWindow").fill(HudParts::kWindowMargin);
    window.addHeader("People", call(people, &Panel_Humans::closePanel));

    const ListWidget list = window.addGridList("content_", kCardSize);
    people.content_ = list.content.object();
    list.item.column(0).padding({0, Theme::kSmallGap, 0, 0});
    addFigureView(list.item, kShareOfFigure);
    Widget caption = list.item.addRow("Caption", Theme::kSmallGap).sprite(Theme::button(Role::quiet));
    caption.padding(Theme::kSmallGap).align(Align::center).addIcon("message-text", Theme::kBlue, 22);
    caption.addText("Name", Theme::kName).lines(1);
}

} // namespace game
