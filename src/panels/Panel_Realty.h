#pragma once

#include "core/Panel.h"

namespace game {

class BuildObject;

// PENDING
class Panel_Realty : public Panel {
public:
    void fill(BuildObject& /*buildObj*/, int /*typePanel*/) {}
};

} // namespace game
