#pragma once

#include "core/Panel.h"

namespace game {

// The popup that lists a set of rewards and, as it opens, credits them. Open it with `GameUI::openPanelGetReward`.
class Panel_GetReward final : public Panel {
public:
    void fill(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards);
    void closePanel();

    Ref<Text> text_infoReward;
    RowList contentRewards;
};

} // namespace game
