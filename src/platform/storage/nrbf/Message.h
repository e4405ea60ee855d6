#pragma once

#include "platform/storage/nrbf/Format.h"

#include <map>
#include <variant>

namespace platform::nrbf {

// Throws the FileError that says why the bytes are no sound message.
[[noreturn]] void refuse(std::string_view why);

struct Null {};
// A number of a type that no record has.
struct Unsupported {};
struct Reference {
    std::int32_t id = 0;
};

using Value = std::variant<Null, Unsupported, Reference, bool, std::int32_t, float, double, DateTime>;

struct Member {
    std::string_view name;
    BinaryType kind{};
    Primitive primitive{};
};

struct Class {
    std::string_view name;
    bool ofSystem = false;
    std::vector<Member> members;
};

struct Object {
    enum class Kind { string, array, instance };

    Kind kind{};
    // Of a string.
    std::string_view text;
    // Of an instance.
    std::shared_ptr<const Class> type;
    // An instance's members, or an array's items.
    std::vector<Value> values;
};

// The objects of one message, before any meaning is given to them. Their texts point into the message's bytes.
struct Message {
    Reference root;
    // A tree, since chosen ids could make a hash table slow.
    std::map<std::int32_t, Object> objects;

    // The bytes are not trusted: time and memory stay in proportion to their number. Throws FileError.
    static Message parse(std::string_view bytes);
};

} // namespace platform::nrbf
