/*
 * Turns the values that expressions give into the C++ types callers ask for, and into text,
 * comparisons and repeatable chance. The numeric conversions all go through the double one, so the
 * check that a value is a number stands in one place. Every refusal ends in failAs, which reports
 * the wanted kind and the value's text at the caller's place.
 */
#include "platform/model/Value.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>

namespace platform::model {
namespace {

// Seeds closer than this count as the same, so that rounding in the last digit changes nothing.
constexpr double kSeedPrecision = 1.0 / 4096;
constexpr double kLargestWholeNumber = 1e9;

class Hash {
public:
    // The number is rounded to a multiple of 1/4096 first, so 0.5 enters as 2048. Each call stirs
    // the whole state, so the order of the calls matters.
    void add(double number) {
        state_ += static_cast<std::uint64_t>(std::llround(number / kSeedPrecision)) + 0x9E3779B97F4A7C15;
        state_ = (state_ ^ state_ >> 30) * 0xBF58476D1CE4E5B9;
        state_ = (state_ ^ state_ >> 27) * 0x94D049BB133111EB;
        state_ ^= state_ >> 31;
    }

    // The top 24 bits divided by 2^24 fit a float exactly, so narrowing the result cannot round it
    // up to 1.
    double fraction() const { return static_cast<double>(state_ >> 40) / (1 << 24); }

private:
    std::uint64_t state_ = 0;
};

} // namespace

void Value::failAs(std::string_view wanted, const Place& place) const {
    place.fail(format("expected {}, not '{}'", wanted, text()));
}

template <>
double Value::as(const Place& place) const {
    if (!isNumber())
        failAs("a number", place);
    return std::get<double>(content_);
}

template <>
float Value::as(const Place& place) const {
    return static_cast<float>(as<double>(place));
}

template <>
int Value::as(const Place& place) const {
    // The nudge lets 2.9999 give 3 where a bare floor would give 2; -0.5 still gives -1. The clamp
    // comes before the cast, because casting a double outside the range of int is undefined.
    const double nudged = as<double>(place) + kSeedPrecision;
    return static_cast<int>(std::floor(std::clamp(nudged, -kLargestWholeNumber, kLargestWholeNumber)));
}

template <>
bool Value::as(const Place& place) const {
    return as<double>(place) != 0;
}

template <>
std::string Value::as(const Place& place) const {
    if (!isString() && !isNumber())
        failAs("a string", place);
    return text();
}

template <>
Color Value::as(const Place& place) const {
    if (!isColor())
        failAs("a colour", place);
    return std::get<Color>(content_);
}

template <class Vector>
Vector Value::asVector(const Place& place) const {
    if (isNumber())
        return Vector(as<float>(place));
    if (!isList() || std::ssize(items(place)) != Vector::length())
        failAs(format("{} numbers", Vector::length()), place);
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = items(place)[i].as<float>(place);
    return vector;
}

template <>
Vec2 Value::as(const Place& place) const {
    return asVector<Vec2>(place);
}

template <>
Vec3 Value::as(const Place& place) const {
    return asVector<Vec3>(place);
}

const Value::List& Value::items(const Place& place) const {
    if (!isList())
        failAs("a list", place);
    return *std::get<ListPtr>(content_);
}

std::string Value::text() const {
    if (isNumber())
        return numberText(std::get<double>(content_));
    if (isString())
        return *std::get<StringPtr>(content_);
    if (isColor()) {
        const Color32 color = Color32::from(std::get<Color>(content_));
        return format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
    }
    std::string joined;
    for (const Value& item : *std::get<ListPtr>(content_))
        joined += (joined.empty() ? "" : ", ") + item.text();
    return "(" + joined + ")";
}

bool Value::operator==(const Value& other) const {
    // Strings and lists are held by pointer, so comparing the variants would compare addresses.
    // Numbers, colours and mixed kinds can use the variant's own comparison.
    if (isString() && other.isString())
        return *std::get<StringPtr>(content_) == *std::get<StringPtr>(other.content_);
    if (isList() && other.isList())
        return *std::get<ListPtr>(content_) == *std::get<ListPtr>(other.content_);
    return content_ == other.content_;
}

double chance(std::span<const Value> seeds) {
    Hash hash;
    for (const Value& seed : seeds) {
        // The place can be empty, since a seed known to be a number cannot fail here. Other kinds
        // are hashed through their text.
        if (seed.isNumber())
            hash.add(seed.as<double>({}));
        else
            for (const unsigned char letter : seed.text())
                hash.add(letter);
    }
    return hash.fraction();
}

float chance(Vec3 point, int salt) {
    Hash hash;
    for (const float number : {point.x, point.y, point.z, static_cast<float>(salt)})
        hash.add(number);
    return static_cast<float>(hash.fraction());
}

Color shade(Color color, float amount) {
    // An amount of 0.25 mixes 0.75 of black in, 1.5 mixes in half white, and 2 or more gives plain
    // white. Alpha is kept.
    const float level = amount > 1 ? 1 : 0;
    return mix(color, {level, level, level, color.a}, std::min(std::abs(amount - 1), 1.0f));
}

} // namespace platform::model
