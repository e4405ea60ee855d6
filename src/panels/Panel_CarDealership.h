#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_CarDealership : public Panel {
public:
    void fill() {}
};

} // namespace game
