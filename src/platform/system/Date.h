#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A moment of the calendar, in ticks of 100 ns since midnight of 1 January of year 1.
struct DateTime {
    enum class Kind : std::uint8_t { unspecified, utc, local };

    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::unspecified;

    static DateTime fromDate(int year, int month, int day);
    // Reads "2027-01-31".
    static std::optional<DateTime> parse(std::string_view text);

    int year() const;
    int month() const;
    int day() const;
    // Midnight of the same day.
    DateTime date() const { return {ticks - ticks % kTicksPerDay, kind}; }
    DateTime addDays(int days) const { return {ticks + days * kTicksPerDay, kind}; }
    // "2027-01-31".
    std::string dateText() const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

} // namespace platform
