#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Store : public Panel {
public:
    void fill(int /*type*/) {}
};

} // namespace game
