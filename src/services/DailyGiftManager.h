#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

struct DailyGift {
    double money = 0;
    // Empty for a gift of money alone.
    std::string pointsKey;
    int points = 0;
};

// Rewards play on consecutive days of the local calendar with a gift that grows over a streak, and then starts again.
class DailyGiftManager final : public Component {
public:
    static constexpr int kStreakDays = 7;

    // `day` counts from 1.
    static DailyGift getDictGiftFromDay(int day);

    // Gives today's gift, if it is due.
    void getEverydayGift();

    void onStart() override { timer(); }

private:
    void timer();

    int time_value = 0;
};

} // namespace game
