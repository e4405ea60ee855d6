#pragma once

#include <string>

namespace game {

// When a place is open: from one whole hour to another, both included. A closing hour below the opening hour means
// that it stays open past midnight. This is the one test for door, indicator, navigator, travel and dates.
struct OpeningHours {
    int opens = 0;
    int closes = 0;

    // Of a `Build` or a `BuildObject`.
    template <class Place>
    static OpeningHours of(const Place& place) {
        return {place.workHours_1, place.workHours_2};
    }

    bool exist() const { return opens != 0 || closes != 0; }
    // `minute` counts from midnight and may run on into the next day. A place without hours is always open.
    bool openAt(float minute) const;
    // "09-18:00".
    std::string text() const;
};

} // namespace game
