#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Bank : public Panel {
public:
    void fill() {}
};

} // namespace game
