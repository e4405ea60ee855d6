#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Offers_Ads : public Panel {
public:
    void fill() {}
};

} // namespace game
