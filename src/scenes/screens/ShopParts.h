#pragma once

#include "panels/Shopping.h"
#include "scenes/kit/Widget.h"

namespace game {
class FittingRoom;
}

// The pieces that the screens of the shops are made of.
namespace game::ShopParts {

// Of the column beside a shelf, which tells of the chosen item and sells it.
inline constexpr float kDetailsWidth = 264;

// A grid of cards, each with its item's model on top.
ListWidget addShelf(Widget parent, std::string name, float cardHeight);
Widget addPrice(Widget card);
// Dims a card. Returns the cover's icon.
Widget addCover(Widget card, std::string name, std::string_view icon);

// A well for the chosen item's model, with an emblem in it while there is none.
Widget addPreview(Widget parent, std::string_view emblem);
// The price in large figures. Returns its text.
Widget addPriceTag(Widget parent);
// A line with an icon, a label and a value. Returns the value's text.
Widget addFact(Widget parent, std::string_view icon, Color color, std::string label, std::string valueName);
Shopping::Stars addStars(Widget parent, std::string label, std::string_view name);
Widget addBuyButton(Widget parent, std::string name, Handler onClick);

// The price and the two buttons of the boutique and the salon.
void addFittingControls(Widget screen, FittingRoom& room, Handler onUpdate, Handler onBuy);

} // namespace game::ShopParts
