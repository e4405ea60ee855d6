#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Tasks : public Panel {
public:
    void fill(int /*numberDistrict*/) {}
};

} // namespace game
