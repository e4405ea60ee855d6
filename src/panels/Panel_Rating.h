#pragma once

#include "core/Panel.h"

namespace game {

// The phone's leaderboard: the player's own line, and the board as it was last downloaded.
class Panel_Rating final : public Panel {
public:
    void fill();
    void closePanel();

    Ref<Text> textidPlayer, text_scorePlayer;
    RowList contentTable;

private:
    // The downloads that this view has asked for; it asks only once.
    int try_count = 0;
};

} // namespace game
