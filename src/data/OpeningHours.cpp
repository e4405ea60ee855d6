/*
 * Tests a time against whole opening hours and prints them.
 */
#include "data/OpeningHours.h"

#include "core/GameTime.h"
#include "data/GlobalFunctions.h"

#include <cmath>

namespace game {

using namespace GameTime;

bool OpeningHours::openAt(float minute) const {
    if (!exist())
        return true;
    const float hoursOpen = static_cast<float>(closes - opens + (closes < opens ? kHoursPerDay : 0));
    // For hours 22 to 6 the span is 8; at 02:00, 2 - 22 + 24 gives 4, so it is open.
    const float sinceOpening =
        std::fmod(minute / kMinutesPerHour - static_cast<float>(opens) + kHoursPerDay, float{kHoursPerDay});
    return sinceOpening <= hoursOpen;
}

std::string OpeningHours::text() const {
    return format("{:02}-{}", opens, GlobalFunctions::getTimeText(hours(closes)));
}

} // namespace game
