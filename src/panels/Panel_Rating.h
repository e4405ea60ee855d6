#pragma once

#include "core/Panel.h"

namespace game {

// The phone's leaderboard: the player's own line, and the board as it was last downloaded.
class Panel_Rating : public Panel {
public:
    void fill();

    Ref<Text> textidPlayer, text_scorePlayer;
    RowList contentTable;

private:
    bool askedForDownload_ = false;
};

} // namespace game
