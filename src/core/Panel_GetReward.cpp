#include "core/Panel_GetReward.h"

#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Forward.h"
#include "data/GlobalFunctions.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;

void Panel_GetReward::fill(const std::string& infoReward, const OrderedMap<std::string, int>& dict_rewards) {
    text_infoReward->setText(infoReward);
    contentRewards.clear();
    int number = 1;
    for (const auto& [id, amount] : dict_rewards) {
        const bool money = id == kMoneyKey;
        GameObject& row = contentRewards.add(format("rew_{}", number++));
        setSprite(row, "Icon", getIconPoints(id));
        setText(row, "Name", getNameFromID(id));
        setText(row, "Value", money ? colored(moneyText(amount), "green") : colored(numberText(amount), "yellow"));

        if (money)
            avatar().updateBalance(amount);
        else if (contains(id, "points"))
            avatar().updateParametr(id, amount, false);
    }
}

void Panel_GetReward::closePanel() {
    sounds().playClick();
    hide();
}

} // namespace game
