#pragma once

#include "core/Panel.h"
#include "services/DailyGiftManager.h"

#include <array>

namespace game {

// The phone's calendar of the daily gifts: those taken in this streak, the next, and those to come.
class Panel_DailyGift final : public Panel {
public:
    struct Day {
        Ref<GameObject> focusGift, clearGift;
        Ref<Text> text_money, text_value_points;
        Ref<Image> image_points;
        // Holds the picture and the number of the points.
        Ref<GameObject> points;
    };

    void fill();
    void closePanel_Gifts();

    std::array<Day, DailyGiftManager::kStreakDays> days;
};

} // namespace game
