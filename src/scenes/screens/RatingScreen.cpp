/*
 * Builds the rating screen: a header, a line with the player's own name and score, and below it
 * the list of players. The rating component holds the two texts of the own line and the list's
 * content object. The list's item is a template whose number, trophies, name and score are told
 * apart by their object names.
 */
#include "panels/Panel_Rating.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr Color kMedalColors[] = {Theme::kGold, Theme::kMuted, Theme::kOrange};
constexpr float kPlaceWidth = 52;
constexpr float kMedalSize = 34;

void addOwnLine(Widget screen, Panel_Rating& rating) {
    Widget line = screen.addWell("OwnLine").row().padding({Theme::kPadding, Theme::kGap}).align(Align::start);
    line.addImage("Portrait", Sprite::circle(Theme::fillOf(Role::neutral)))
        .size(kPlaceWidth, kPlaceWidth)
        .addIcon("account", Theme::kWhite, kMedalSize);
    rating.textidPlayer = line.addText("textidPlayer", Theme::kHeading).lines(1).plain().grow();
    rating.text_scorePlayer = line.addText("text_scorePlayer", Theme::kTitle).color(Theme::kGreen);
}

} // namespace

void buildRatingScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& rating = screen.add<Panel_Rating>();
    Widget(screen).addHeader("Rating", call(rating, &Panel_Rating::closePanel));
    addOwnLine(screen, rating);

    const ListWidget list = addReadingList(screen, "contentTable");
    rating.contentTable = list.content.object();
    addEmptyNote(list.content, "trophy",
                 "No word from the other players yet. For now you are in a league of your own.");

    Widget row = list.item.row().padding({Theme::kPadding, 0}).height(Theme::kTouchSize).align(Align::start);
    row.addFocus();
    row.addText("Number", Theme::kValue).color(Theme::kMuted).width(kPlaceWidth).centered();
    // The template holds the three trophies side by side: gold is Icon1, the muted one Icon2,
    // orange Icon3. The order of kMedalColors fixes these names, and none is hidden here, so a row
    // has to hide the trophies that are not its own.
    int place = 1;
    for (const Color color : kMedalColors)
        row.addIcon("trophy", color, kMedalSize).named(format("Icon{}", place++));
    row.addText("Name", Theme::kName).lines(1).plain().grow();
    row.addText("Rating", Theme::kValue).color(Theme::kGreen);
}

} // namespace game
