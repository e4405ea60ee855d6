#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Contacts : public Panel {
public:
    void fill() {}
};

} // namespace game
