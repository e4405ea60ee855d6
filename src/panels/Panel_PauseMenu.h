#pragma once

#include "panels/MenuPanel.h"

namespace game {

// The menu inside the game. The clock runs on behind it.
class Panel_PauseMenu final : public MenuPanel {
public:
    void fill();
    void closePanel();

    void newGameAction();
    // Drops the running game without saving, and goes to character creation.
    void yesNewGameAction();

    void SetLevelSound();
    void closeSettingsAction();
};

} // namespace game
