/*
 * Lists rewards as rows and pays them to the avatar. A set is paid once, on arrival, through
 * credit(), whether it is shown now or queued in waiting_. Closing the popup therefore pays
 * nothing: it shows the next queued set, or hides the popup when none is left.
 */
#include "core/Panel_GetReward.h"

#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Forward.h"
#include "data/GlobalFunctions.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;

void Panel_GetReward::fill(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards) {
    // Sets still queued were credited when they arrived, so dropping them here loses only their
    // display.
    waiting_.clear();
    showRows(infoReward, dict_rewards);
    credit(dict_rewards);
}

void Panel_GetReward::addToWaiting(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards) {
    waiting_.push_back({infoReward, dict_rewards});
    credit(dict_rewards);
}

void Panel_GetReward::closePanel() {
    sounds().playClick();
    if (waiting_.empty()) {
        hide();
        return;
    }
    // Shown before it is popped, because the references passed here point into the front element.
    showRows(waiting_.front().infoReward, waiting_.front().dict_rewards);
    waiting_.pop_front();
}

void Panel_GetReward::showRows(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards) {
    text_infoReward->setText(infoReward);
    contentRewards.clear();
    int number = 1;
    for (const auto& [id, amount] : dict_rewards) {
        GameObject& row = contentRewards.add(format("rew_{}", number++));
        setSprite(row, "Icon", getIconPoints(id));
        setText(row, "Name", getNameFromID(id));
        setText(row, "Value",
                id == kMoneyKey ? colored(moneyText(amount), "green") : colored(numberText(amount), "yellow"));
    }
}

void Panel_GetReward::credit(const OrderedMap<std::string, int>& dict_rewards) {
    for (const auto& [id, amount] : dict_rewards) {
        // Other ids are listed in the popup but change nothing here.
        if (id == kMoneyKey)
            avatar().updateBalance(amount);
        else if (contains(id, "points"))
            avatar().updateParametr(id, amount, false);
    }
}

} // namespace game
