#pragma once

#include "core/Panel.h"

namespace game {

// The panel of a place's action list.
class Panel_Actions final : public Panel {
public:
    // Drops the running action, the list and the current building. It does not show the avatar, so the bar's button
    // goes through `GameUI::cancelAction` instead.
    void closePanelAction();
};

} // namespace game
