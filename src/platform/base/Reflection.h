#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Enumerations that know their members' names and records that know their fields, each from one list, for whatever
// turns them into text or bytes and back.

// Defines an enumeration that starts at 0 and has no gaps. The keyword `friend` is written `friend_`.
#define NAMED_ENUM(Type, ...)                                                                                          \
    enum class Type : std::int32_t { __VA_ARGS__ };                                                                    \
    constexpr platform::Description describeEnum(Type) {                                                               \
        return {#Type, #__VA_ARGS__};                                                                                  \
    }

// Inside a record: its saved fields, in their saved order.
#define SAVED_FIELDS(Type, ...) DESCRIBE_RECORD(#Type, __VA_ARGS__)
// The same for a record that is saved as a nameless tuple.
#define SAVED_TUPLE(...) DESCRIBE_RECORD("", __VA_ARGS__)

#define DESCRIBE_RECORD(name, ...)                                                                                     \
    static constexpr platform::Description kDescription{name, #__VA_ARGS__};                                           \
    template <class Action>                                                                                            \
    void withFields(Action&& action) {                                                                                 \
        action(__VA_ARGS__);                                                                                           \
    }                                                                                                                  \
    template <class Action>                                                                                            \
    void withFields(Action&& action) const {                                                                           \
        action(__VA_ARGS__);                                                                                           \
    }

namespace platform {

struct Description {
    std::string_view name;
    // Separated by commas.
    std::string_view members;

    std::vector<std::string> memberNames() const;
};

template <class T>
concept NamedEnum = requires(T value) {
    describeEnum(value);
};

template <class T>
concept Record = requires {
    T::kDescription;
};

template <class T>
concept TupleRecord = Record<T> && T::kDescription.name.empty();

// The members' names, in value order.
template <NamedEnum Enum>
const std::vector<std::string>& enumNames() {
    static const std::vector<std::string> names = describeEnum(Enum{}).memberNames();
    return names;
}

template <NamedEnum Enum>
const std::string& enumName(Enum value) {
    return enumNames<Enum>().at(static_cast<std::size_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> enumFromName(std::string_view name) {
    const std::vector<std::string>& names = enumNames<Enum>();
    for (std::size_t value = 0; value < names.size(); ++value)
        if (names[value] == name)
            return static_cast<Enum>(value);
    return std::nullopt;
}

template <Record T>
const std::vector<std::string>& fieldNames() {
    static const std::vector<std::string> names = T::kDescription.memberNames();
    return names;
}

// Calls `visitor(name, field)` for each saved field of `record`, in order.
template <Record T, class Visitor>
void forEachField(T& record, Visitor&& visitor) {
    record.withFields([&](auto&... fields) {
        const std::string* name = fieldNames<std::remove_const_t<T>>().data();
        (visitor(*name++, fields), ...);
    });
}

} // namespace platform
