#pragma once

#include "scenes/kit/Widget.h"

// The supermarket's cart: a model on the screen, into which the bought groceries tumble.
namespace game::ShoppingCart {

// Puts the cart into a model well. Returns the parent for its load.
GameObject& addTo(Widget modelWell);

// The copies are the smaller, the more of them the cart must have room for.
void drop(GameObject& load, const GameObject& model, int count, int capacity);

} // namespace game::ShoppingCart
