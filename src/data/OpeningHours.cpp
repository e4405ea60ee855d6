#include "data/OpeningHours.h"

#include "data/GlobalFunctions.h"

#include <cmath>

namespace game {

bool OpeningHours::openAt(float minute) const {
    constexpr float kHoursPerDay = 24;
    if (!exist())
        return true;
    const float hoursOpen = static_cast<float>(closes - opens) + (closes < opens ? kHoursPerDay : 0);
    const float sinceOpening = std::fmod(minute / 60 - static_cast<float>(opens) + kHoursPerDay, kHoursPerDay);
    return sinceOpening <= hoursOpen;
}

std::string OpeningHours::text() const {
    return format("{:02}-{}", opens, GlobalFunctions::getTimeText(static_cast<float>(closes) * 60));
}

} // namespace game
