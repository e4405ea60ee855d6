#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Barnershop : public Panel {
public:
    void generateLookAction() {}
};

} // namespace game
