#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Butik : public Panel {
public:
    void updateLookAction() {}
};

} // namespace game
