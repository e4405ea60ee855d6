/*
 * Holds the built-in functions and operators and finds them by name and number of values.
 * Arithmetic is made from `numeric`, which sends numbers through `combine`; that is what makes it
 * work item by item on lists and fail on infinite or undefined results. Other functions handle
 * values directly or are put together from the arithmetic ones. They index their values without
 * checking the count, so a call relies on `findFunction` having compared it with the table first.
 */
#include "platform/model/Functions.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::model {
namespace {

using Values = std::span<const Value>;
using Operation = double (*)(double, double);

// Applies `operation` to two numbers, or item by item where there are lists.
Value combine(const Value& a, const Value& b, Operation operation, const Place& place) {
    // Two plain values end the recursion. Checking here catches a bad result such as 1 / 0 at the
    // item where it arises, even deep inside nested lists.
    if (!a.isList() && !b.isList()) {
        const double result = operation(a.as<double>(place), b.as<double>(place));
        if (!std::isfinite(result))
            place.fail("the result is not a number");
        return result;
    }
    // The length comes from whichever value is a list. A plain value has no length to compare and
    // is paired with each item: [1, 2] + 10 gives [11, 12], while [1, 2] + [1, 2, 3] fails.
    const std::size_t count = (a.isList() ? a : b).items(place).size();
    if (b.isList() && b.items(place).size() != count)
        place.fail(format("'{}' and '{}' differ in length", a.text(), b.text()));
    Value::List results;
    results.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        results.push_back(
            combine(a.isList() ? a.items(place)[i] : a, b.isList() ? b.items(place)[i] : b, operation, place));
    return results;
}

// Wraps an operation on doubles as a built-in. Since the operation is a template argument, the
// lambdas below capture nothing and can convert to the plain function pointer that `combine`
// takes.
template <auto operation>
Value numeric(Values values, const Place& place) {
    // An operation on one number still goes through `combine`, with an ignored 0 as its partner,
    // to get the list handling and the check of the result.
    if constexpr (std::is_invocable_v<decltype(operation), double>) {
        return combine(
            values[0], 0.0, [](double a, double) -> double { return operation(a); }, place);
    } else {
        // Folds from the left, so `min` of 3, 1 and 2 first gives 1 from 3 and 1, then 1 from 1
        // and 2.
        Value result = values[0];
        for (const Value& next : values.subspan(1))
            result = combine(
                result, next, [](double a, double b) -> double { return operation(a, b); }, place);
        return result;
    }
}

constexpr auto sum = numeric<std::plus<double>{}>;
constexpr auto difference = numeric<std::minus<double>{}>;
constexpr auto product = numeric<std::multiplies<double>{}>;
// `std::min` and `std::max` are overloaded templates and can't be passed by name alone; the
// lambdas settle on doubles.
constexpr auto least = numeric<[](double a, double b) { return std::min(a, b); }>;
constexpr auto greatest = numeric<[](double a, double b) { return std::max(a, b); }>;

// Lets one built-in call another with two values. The array lives until the call returns, so the
// function must not keep the span.
Value apply(Expression::Function function, const Value& a, const Value& b, const Place& place) {
    return function(std::array{a, b}, place);
}

// One string is enough to make this a concatenation; the other value is then turned into text.
Value add(Values values, const Place& place) {
    if (values[0].isString() || values[1].isString())
        return values[0].text() + values[1].text();
    return sum(values, place);
}

// The first value alone decides between mixing colours and numbers. Numbers follow a + (b - a) *
// t: 10, 20 and 0.25 give 10 + 10 * 0.25 = 12.5. Lists work too, as each step goes through
// `combine`.
Value blend(Values values, const Place& place) {
    if (values[0].isColor())
        return mix(values[0].as<Color>(place), values[1].as<Color>(place), values[2].as<float>(place));
    return apply(sum, values[0], apply(product, apply(difference, values[1], values[0], place), values[2], place),
                 place);
}

// The upper limit is applied last and wins if the limits cross: 5 between 8 and 3 becomes 8, then
// 3.
Value clamp(Values values, const Place& place) {
    return apply(least, greatest(values.first(2), place), values[2], place);
}

Value range(Values values, const Place& place) {
    const int first = values[0].as<int>(place);
    const int last = values[1].as<int>(place);
    // Both ends belong to the range, so 0..9999 has 10000 items and passes, while 0..10000 fails.
    // A range whose end lies below its start comes out empty.
    if (last - first >= kLongestRange)
        place.fail("this range is too long");
    Value::List numbers;
    for (int number = first; number <= last; ++number)
        numbers.emplace_back(number);
    return numbers;
}

Value itemAt(const Value& list, int index, const Place& place) {
    const Value::List& items = list.items(place);
    if (items.empty())
        place.fail("the list is empty");
    // The signed count keeps a negative index negative until it is wrapped. With 3 items, index -1
    // gives (-1 + 3) % 3 = 2, the last one, and index 4 gives 1. An empty list has to be refused
    // before this, or the remainder would divide by zero.
    const auto count = std::ssize(items);
    return items[(index % count + count) % count];
}

// The values after the list go to `chance`, whose result is scaled by the length and cut to an
// index: 0.5 with 5 items gives 2. An empty list is refused by `itemAt`.
Value pick(Values values, const Place& place) {
    const auto count = static_cast<double>(values[0].items(place).size());
    return itemAt(values[0], static_cast<int>(chance(values.subspan(1)) * count), place);
}

// Opens one level only: items that are lists themselves stay whole. The two calls of `items` must
// refer to the same list for the iterators to match.
Value join(Values values, const Place& place) {
    Value::List joined;
    for (const Value& list : values)
        joined.insert(joined.end(), list.items(place).begin(), list.items(place).end());
    return joined;
}

Value reverse(Values values, const Place& place) {
    return Value::List(values[0].items(place).rbegin(), values[0].items(place).rend());
}

Value length(Values values, const Place& place) {
    return static_cast<double>(values[0].isString() ? values[0].text().size() : values[0].items(place).size());
}

Value rgb(Values values, const Place& place) {
    return Color{values[0].as<float>(place), values[1].as<float>(place), values[2].as<float>(place)};
}

// Takes the hue in degrees, 60 to a sector, and finds how much each channel loses. For 120, 1, 1
// the sectors are 7, 5, 3, wrapped to 1, 5, 3; the losses are 1, 0, 1, which leaves pure green.
// The wrapping makes a hue of -120 the same as 240.
Value hsv(Values values, const Place& place) {
    const Vec3 sector = glm::mod(values[0].as<float>(place) / 60 + Vec3(5, 3, 1), 6.0f);
    const Vec3 loss = glm::clamp(glm::min(sector, 4.0f - sector), 0.0f, 1.0f);
    const Vec3 channels = values[2].as<float>(place) * (1.0f - values[1].as<float>(place) * loss);
    return Color{channels.r, channels.g, channels.b};
}

// A row accepts counts from `fewest` to `most`, both included. A name may have several rows, as
// "-" does for negating one value and subtracting two.
struct Entry {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Expression::Function function;
};

// Stands for no particular limit, yet it is one: a call with 101 values is refused.
constexpr std::size_t kAny = 100;

// clang-format off
constexpr Entry kFunctions[]{
    {"-",       1, 1,    numeric<std::negate<double>{}>},
    {"-",       2, 2,    difference},
    {"+",       2, 2,    add},
    {"*",       2, 2,    product},
    {"/",       2, 2,    numeric<std::divides<double>{}>},
    {"%",       2, 2,    numeric<[](double a, double b) { return a - b * std::floor(a / b); }>},
    {"!",       1, 1,    numeric<[](double a) { return a == 0; }>},
    {"<",       2, 2,    numeric<std::less<double>{}>},
    {"<=",      2, 2,    numeric<std::less_equal<double>{}>},
    {">",       2, 2,    numeric<std::greater<double>{}>},
    {">=",      2, 2,    numeric<std::greater_equal<double>{}>},
    {"==",      2, 2,    [](Values v, const Place&) -> Value { return v[0] == v[1]; }},
    {"!=",      2, 2,    [](Values v, const Place&) -> Value { return v[0] != v[1]; }},
    {"[]",      2, 2,    [](Values v, const Place& at) { return itemAt(v[0], v[1].as<int>(at), at); }},
    {"..",      2, 2,    range},
    {"sin",     1, 1,    numeric<[](double a) { return std::sin(glm::radians(a)); }>},
    {"cos",     1, 1,    numeric<[](double a) { return std::cos(glm::radians(a)); }>},
    {"tan",     1, 1,    numeric<[](double a) { return std::tan(glm::radians(a)); }>},
    {"atan2",   2, 2,    numeric<[](double y, double x) { return glm::degrees(std::atan2(y, x)); }>},
    {"sqrt",    1, 1,    numeric<[](double a) { return std::sqrt(a); }>},
    {"pow",     2, 2,    numeric<[](double a, double b) { return std::pow(a, b); }>},
    {"abs",     1, 1,    numeric<[](double a) { return std::abs(a); }>},
    {"floor",   1, 1,    numeric<[](double a) { return std::floor(a); }>},
    {"ceil",    1, 1,    numeric<[](double a) { return std::ceil(a); }>},
    {"round",   1, 1,    numeric<[](double a) { return std::round(a); }>},
    {"min",     2, kAny, least},
    {"max",     2, kAny, greatest},
    {"clamp",   3, 3,    clamp},
    {"mix",     3, 3,    blend},
    {"shade",   2, 2,    [](Values v, const Place& at) -> Value { return shade(v[0].as<Color>(at), v[1].as<float>(at)); }},
    {"alpha",   2, 2,    [](Values v, const Place& at) -> Value { return v[0].as<Color>(at).withAlpha(v[1].as<float>(at)); }},
    {"rgb",     3, 3,    rgb},
    {"hsv",     3, 3,    hsv},
    {"random",  1, kAny, [](Values v, const Place&) -> Value { return chance(v); }},
    {"pick",    2, kAny, pick},
    {"len",     1, 1,    length},
    {"join",    1, kAny, join},
    {"reverse", 1, 1,    reverse},
};
// clang-format on

} // namespace

// A row with the wrong count doesn't end the search, since a later row of that name may fit.
// `known` only chooses the message, so "-" with 3 values is told about its count and not called
// unknown.
Expression::Function findFunction(std::string_view name, std::size_t argumentCount, const Place& place) {
    bool known = false;
    for (const Entry& entry : kFunctions) {
        if (entry.name != name)
            continue;
        if (argumentCount >= entry.fewest && argumentCount <= entry.most)
            return entry.function;
        known = true;
    }
    place.fail(known ? format("'{}' does not take {} values", name, argumentCount)
                     : format("unknown function '{}'", name));
}

} // namespace platform::model
