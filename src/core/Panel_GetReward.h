#pragma once

#include "core/Panel.h"

#include <deque>

namespace game {

// The popup that lists a set of rewards and, as it opens, credits them. Open it with `GameUI::openPanelGetReward`.
class Panel_GetReward final : public Panel {
public:
    void fill(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards);
    // Rewards that come while others are on show are credited at once and shown when the player closes those.
    void addToWaiting(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards);
    void closePanel();

    Ref<Text> text_infoReward;
    RowList contentRewards;

private:
    struct Waiting {
        std::string infoReward;
        OrderedMap<std::string, int> dict_rewards;
    };

    void showRows(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards);
    static void credit(const OrderedMap<std::string, int>& dict_rewards);

    std::deque<Waiting> waiting_;
};

} // namespace game
