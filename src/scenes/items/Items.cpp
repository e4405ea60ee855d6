#include "scenes/items/Items.h"

namespace game::Items {

std::vector<Ref<GameObject>> createItemTemplates() {
    return {}; // PENDING
}

std::vector<Ref<GameObject>> createCarTemplates() {
    return {}; // PENDING
}

} // namespace game::Items
