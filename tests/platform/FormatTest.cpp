/*
 * Holds the text rules for numbers, names, URLs and dates to fixed results.
 */
#include "platform/base/Text.h"
#include "platform/system/System.h"

#include <gtest/gtest.h>

namespace platform {

TEST(FormatTest, NumbersHaveNoNoiseAndNoExponent) {
    // In doubles 36 * 1.3 is 46.800000000000004, so the text keeps at most fifteen significant
    // digits.
    const std::pair<double, const char*> cases[] = {{36 * 1.3, "46.8"},
                                                    {-0.0, "0"},
                                                    {-2.5, "-2.5"},
                                                    {1500, "1500"},
                                                    {1e17, "100000000000000000"},
                                                    {0.00005, "0.00005"},
                                                    {1.0 / 3, "0.333333333333333"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text);
    // This product is a float, about 39.2000008 once widened, so it needs fewer digits than a
    // double.
    EXPECT_EQ(numberText(49 * 0.8f), "39.2");
}

TEST(FormatTest, NamesSortAsPeopleExpect) {
    EXPECT_TRUE(nameComesBefore("apartment", "Bar"));
    // By code point ё comes after Ж, and B before a; neither order may show.
    EXPECT_TRUE(nameComesBefore("ёлка", "Жук"));
}

TEST(FormatTest, EscapingLeavesNothingThatShapesAUrl) {
    // A space becomes a plus, so a real plus must be escaped. Я in lower case is two UTF-8 bytes,
    // each escaped.
    EXPECT_EQ(System::escapeUrl("a b+/?#%я_1"), "a+b%2B%2F%3F%23%25%D1%8F_1");
}

TEST(FormatTest, DatesFollowTheCalendar) {
    // Ticks are 100 nanoseconds long and count from the start of year 1.
    EXPECT_EQ(DateTime::fromDate(2000, 1, 1).ticks, 630822816000000000);
    EXPECT_EQ(DateTime::parse("2028-02-28")->addDays(2).dateText(), "2028-03-01");
    EXPECT_FALSE(DateTime::parse("2027-02-29") || DateTime::parse("soon"));
}

} // namespace platform
