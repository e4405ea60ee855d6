#pragma once

#include "data/Prelude.h"

#include <vector>

namespace game::Items {

// A template for each item model, named as the catalogue's rows ask for it and posed for a card. Groceries are all
// about a quarter of a metre across.
std::vector<Ref<GameObject>> createItemTemplates();

// A template with a `CarObject` for each car on sale, named after the car's id.
std::vector<Ref<GameObject>> createCarTemplates();

} // namespace game::Items
