#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_Moving : public Panel {
public:
    void choose_district(int /*numberDistrict*/) {}
    void fill(int /*numberDistrict*/) {}
    void selectionAction(int /*type*/) {}
    void updateInfoCar() {}

    int selectionType = 0;
};

} // namespace game
