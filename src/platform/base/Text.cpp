/*
 * Writes numbers as plain decimals, replaces pieces of text and orders names. Fractional numbers
 * go through `plainDecimal`, which lets the scientific format do the rounding and then places the
 * point itself.
 */
#include "platform/base/Text.h"

#include <unicode/ucol.h>

#include <cmath>
#include <memory>

namespace platform {
namespace {

std::string plainDecimal(double value, int significantDigits) {
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";

    const std::string scientific = format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    // 1234.5 to 7 digits is "1.234500e+03", so it has 3 + 1 = 4 whole digits; its digits without
    // the end zeros are "12345", which gives "1234.5".
    const int wholeDigits = std::stoi(scientific.substr(exponentAt + 1)) + 1;
    std::string digits = scientific[0] + scientific.substr(2, exponentAt - 2);
    digits.erase(digits.find_last_not_of('0') + 1);

    // 0.05 has -1 whole digits, so one zero follows the point. 1200 is down to "12" here and gets
    // its zeros back.
    if (wholeDigits <= 0)
        digits.insert(0, "0." + std::string(-wholeDigits, '0'));
    else if (wholeDigits >= std::ssize(digits))
        digits.resize(wholeDigits, '0');
    else
        digits.insert(wholeDigits, ".");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string numberText(double value) {
    return plainDecimal(value, 15);
}

std::string numberText(float value) {
    return plainDecimal(value, 7);
}

std::string numberText(int value) {
    return std::to_string(value);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    // Goes on after the inserted text, so a `to` that contains `from` is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool nameComesBefore(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<UCollator, void (*)(UCollator*)> collator(ucol_open("", &status), ucol_close);
    // Without a collator, names are ordered by their bytes.
    if (!collator)
        return a < b;
    return ucol_strcollUTF8(collator.get(), a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                            &status) == UCOL_LESS;
}

} // namespace platform
