#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_PlayerMenu : public Panel {
public:
    void fill() {}
    void updateParametrs() {}
};

} // namespace game
