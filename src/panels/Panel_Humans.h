#pragma once

#include "core/Panel.h"

namespace game {

// The list of everybody who walks the district's streets. Choosing one begins a conversation.
class Panel_Humans final : public Panel {
public:
    void fill();
    void selectHumanAction(Human& selectedHuman);
    void closePanel();

    RowList content_;
};

} // namespace game
