#pragma once

#include "data/DefaultsData.h"
#include "data/Prelude.h"

#include <array>

namespace platform {
class Text;
}

namespace game {

// A panel's tabs, one for each district, and the name of the chosen one.
struct DistrictTabs {

    // `number` counts from 1.
    void mark(int number) const;

    Ref<Text> text_NameDistrict;
    std::array<Ref<GameObject>, DefaultsData::kDistricts> focus;
};

} // namespace game
