/*
 * Makes the pieces that shop screens share, such as shelves, previews, price tags, star rows and
 * buy buttons. The helpers add widgets to the parent they are given, and several return the inner
 * part a caller goes on to use, such as the text of a price tag, rather than the frame around it.
 * They keep no state of their own; what must be reached later is stored in the panel's fields.
 */
#include "scenes/screens/ShopParts.h"

#include "panels/FittingRoom.h"
#include "scenes/kit/ShownWhile.h"

namespace game::ShopParts {
namespace {

constexpr float kCardWidth = 140;
constexpr float kCoverIconSize = 44;
constexpr float kEmblemSize = 120;
constexpr float kFactHeight = 34;

} // namespace

ListWidget addShelf(Widget parent, std::string name, float cardHeight) {
    const ListWidget shelf = parent.addGridList(std::move(name), {kCardWidth, cardHeight});
    shelf.item.column(2).padding(Theme::kSmallGap).addModelWell();
    return shelf;
}

Widget addPrice(Widget card) {
    return card.addText("Price", Theme::kName).color(Theme::kYellow).centered().lines(1);
}

Widget addCover(Widget card, std::string name, std::string_view icon) {
    // Added last, the cover would lie over the focus mark, so Focus is moved to the end of the
    // children. The card must therefore already have a child of that name.
    Widget cover = card.addImage(std::move(name), Theme::shade(Theme::kCardRadius)).fill();
    // The mark of the chosen card stays bright.
    card.child("Focus").object().setSiblingIndex(card.object().childCount());
    return cover.addIcon(icon, Theme::kWhite, kCoverIconSize);
}

Widget addPreview(Widget parent, std::string_view emblem) {
    Widget preview = parent.addWell("layerPreview").grow();
    Widget well = preview.addModelWell();
    // The condition below runs after this function has returned, so it holds its own reference to
    // the point. The emblem shows while nothing hangs under PointItem and goes once an item is put
    // there.
    const Ref<GameObject> point = well.child("PointItem");
    showWhile(well.addIcon(emblem, Theme::kRaised, kEmblemSize), [point] { return point->childCount() == 0; });
    return preview;
}

Widget addPriceTag(Widget parent) {
    Widget tag = parent.addWell("PriceTag").row().padding({Theme::kPadding, 0}).height(Theme::kTouchSize);
    tag.align(Align::start).addIcon("tag", Theme::kGold);
    return tag.addText("text_Price", Theme::kTitle).color(Theme::kYellow).textAlign(Align::end).grow();
}

Widget addFact(Widget parent, std::string_view icon, Color color, std::string label, std::string valueName) {
    Widget line = parent.addRow("Fact", Theme::kSmallGap).height(kFactHeight).align(Align::start);
    line.addIcon(icon, color);
    line.addLabel(std::move(label), Theme::kCaption).lines(1).grow();
    return line.addText(std::move(valueName), Theme::kValue);
}

Shopping::Stars addStars(Widget parent, std::string label, std::string_view name) {
    Widget line = parent.addRow("Stars", 0).height(kFactHeight).align(Align::start);
    line.addLabel(std::move(label), Theme::kCaption).lines(1).grow();
    Shopping::Stars stars;
    int number = 0;
    for (Ref<GameObject>& star : stars) {
        // The array keeps the gold star, which lies on a dull one, so hiding it leaves the dull
        // star visible. With the name starStatusActiveObject, the first is
        // starStatusActiveObject_1 at index 0.
        const Widget lit = line.addIcon("star", Theme::kRaised).addIcon("star", Theme::kGold);
        star = lit.named(format("{}_{}", name, ++number)).object();
    }
    return stars;
}

Widget addBuyButton(Widget parent, std::string name, Handler onClick) {
    Widget button = parent.addButton(std::move(name), "Buy", Role::confirm, std::move(onClick));
    button.addSparkle();
    return button;
}

// Sets the room's text_Price and buttonBuy; the update button is not stored, so it is reached
// through its handler or its object name.
void addFittingControls(Widget screen, FittingRoom& room, Handler onUpdate, Handler onBuy) {
    room.text_Price = addPriceTag(screen);
    screen.addButton("ButtonUpdate", "Update", Role::neutral, std::move(onUpdate)).icon("autorenew");
    room.buttonBuy = addBuyButton(screen, "ButtonBuy", std::move(onBuy));
}

} // namespace game::ShopParts
