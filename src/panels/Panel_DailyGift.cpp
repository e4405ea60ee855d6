/*
 * Draws each day of the gift streak from the saved day number, and closes the calendar by
 * switching the UI's panel mode to sliding out.
 */
#include "panels/Panel_DailyGift.h"

#include "core/GameUI.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void Panel_DailyGift::fill() {
    const int next = playerData().currentDayGift == 0 ? 1 : playerData().currentDayGift;
    for (int number = 1; number <= DailyGiftManager::kStreakDays; ++number) {
        const Day& day = days[number - 1];
        const DailyGift gift = DailyGiftManager::getDictGiftFromDay(number);
        day.focusGift->setActive(number == next);
        // With next at 3, days 1 and 2 are cleared and day 3 has the focus. Once next exceeds
        // kStreakDays, no day is cleared or focused.
        day.clearGift->setActive(number < next && next <= DailyGiftManager::kStreakDays);
        day.text_money->setText(format("+{}$", truncateToInt(gift.money)));
        day.points->setActive(!gift.pointsKey.empty());
        day.image_points->sprite = GlobalFunctions::getIconPoints(gift.pointsKey);
        day.text_value_points->setText(format("+{}", gift.points));
    }
}

void Panel_DailyGift::closePanel_Gifts() {
    sounds().playClick();
    gameUI().mode_open_mobile_panel = GameUI::kSlidingOut;
}

} // namespace game
