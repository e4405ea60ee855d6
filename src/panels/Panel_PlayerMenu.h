#pragma once

#include "core/Panel.h"

namespace game {

// PENDING
class Panel_PlayerMenu : public Panel {
public:
    void fill() {}
    void updateParametrs() {}
    void show_stat_info(const std::string& /*key*/) {}
};

} // namespace game
