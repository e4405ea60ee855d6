#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/model/Source.h"

#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace platform::model {

// What an expression gives: a number, a string, a colour or a list. Truth is a number, and a vector is a list.
class Value {
public:
    using List = std::vector<Value>;

    Value(double number = 0) : content_(number) {}
    Value(Color color) : content_(color) {}
    Value(std::string text) : content_(std::make_shared<const std::string>(std::move(text))) {}
    Value(List items) : content_(std::make_shared<const List>(std::move(items))) {}
    Value(Vec3 vector) : Value(List{vector.x, vector.y, vector.z}) {}

    bool isNumber() const { return std::holds_alternative<double>(content_); }
    bool isColor() const { return std::holds_alternative<Color>(content_); }
    bool isString() const { return std::holds_alternative<StringPtr>(content_); }
    bool isList() const { return std::holds_alternative<ListPtr>(content_); }

    // The value as a double, float, int, bool, std::string, Color, Vec2 or Vec3; one of another kind is a fault at
    // `place`. One number serves as a vector of equal parts.
    template <class T>
    T as(const Place& place) const;
    const List& items(const Place& place) const;

    // As it would be written, but a string without its quotes.
    std::string text() const;
    bool operator==(const Value& other) const;

private:
    using StringPtr = std::shared_ptr<const std::string>;
    using ListPtr = std::shared_ptr<const List>;

    [[noreturn]] void failAs(std::string_view wanted, const Place& place) const;
    template <class Vector>
    Vector asVector(const Place& place) const;

    std::variant<double, Color, StringPtr, ListPtr> content_;
};

template <>
double Value::as(const Place& place) const;
template <>
float Value::as(const Place& place) const;
template <>
int Value::as(const Place& place) const;
template <>
bool Value::as(const Place& place) const;
template <>
std::string Value::as(const Place& place) const;
template <>
Color Value::as(const Place& place) const;
template <>
Vec2 Value::as(const Place& place) const;
template <>
Vec3 Value::as(const Place& place) const;

// From 0 up to 1, and the same on every machine for the same seeds.
double chance(std::span<const Value> seeds);
float chance(Vec3 point, int salt);

// Darker below 1; above 1 towards white.
Color shade(Color color, float amount);

} // namespace platform::model
