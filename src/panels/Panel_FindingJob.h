#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_FindingJob : public Panel {
public:
    void chooseDisctrict(int /*numberDistrict*/) {}
};

} // namespace game
