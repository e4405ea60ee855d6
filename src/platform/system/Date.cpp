/*
 * Converts between ticks and calendar dates by counting whole days from 1 January of year 1. Dates
 * made here have the unspecified kind.
 */
#include "platform/system/Date.h"

#include "platform/base/Text.h"

#include <chrono>
#include <cstdio>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day calendarDay(const DateTime& moment) {
    // The integer division drops the time of day, so any moment of a day gives the same date.
    return kFirstDay + chrono::days(moment.ticks / DateTime::kTicksPerDay);
}

} // namespace

DateTime DateTime::fromDate(int year, int month, int day) {
    return {(chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count() * kTicksPerDay};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || year < 1)
        return std::nullopt;
    // A day that the calendar lacks comes back as another one.
    const DateTime date = fromDate(year, month, day);
    // "2027-02-31" counts on to 3 March, whose text differs, and is refused. The same comparison
    // refuses "2027-1-31" and anything after the day, which sscanf lets pass.
    return date.dateText() == text ? std::optional(date) : std::nullopt;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(*this).day()));
}

std::string DateTime::dateText() const {
    return format("{:04}-{:02}-{:02}", year(), month(), day());
}

} // namespace platform
