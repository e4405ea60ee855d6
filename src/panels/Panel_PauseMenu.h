#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_PauseMenu : public Panel {
public:
    void fill() {}
};

} // namespace game
