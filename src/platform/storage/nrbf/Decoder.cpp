/*
 * Stands between the parsed message and the record templates of the class: the functions here take
 * a value or an object of the message, check its shape and refuse what does not fit. References
 * are followed through object; the class checks build on it, and enums, lists and tables build on
 * those. The references and spans that come back point into message_, so they last no longer than
 * the decoder. The budget bytesLeft_ is the one state that changes here.
 */
#include "platform/storage/nrbf/Decoder.h"

#include "platform/base/Text.h"

namespace platform::nrbf {
namespace {

// How many times its own size a message may take up as records.
constexpr std::size_t kGreatestGrowth = 16;
// More than any record has. Searching among them by name stays quick.
constexpr std::size_t kMostMembers = 256;

} // namespace

Decoder::Decoder(std::string_view bytes)
    : message_(Message::parse(bytes)), bytesLeft_(bytes.size() * kGreatestGrowth) {}

const Object& Decoder::object(const Value& value, Object::Kind kind) const {
    const auto* reference = std::get_if<Reference>(&value);
    // A value that is no reference ends like an unknown id, so null is refused here, and callers
    // that accept null must test for it first.
    const auto found = reference ? message_.objects.find(reference->id) : message_.objects.end();
    if (found == message_.objects.end())
        refuse("an object is missing");
    if (found->second.kind != kind)
        refuse("an object is of the wrong kind");
    return found->second;
}

const Object& Decoder::libraryInstance(const Value& value, std::string_view className) const {
    const Object& instance = object(value, Object::Kind::instance);
    if (instance.type->ofSystem || instance.type->name != className)
        refuse(format("an object is not of the class {}", className));
    return instance;
}

const Object& Decoder::genericInstance(const Value& value, std::string_view className) const {
    const Object& instance = object(value, Object::Kind::instance);
    const std::string_view name = instance.type->name;
    // The bracket that opens the type arguments must follow at once, or a name ending in 1 would
    // also match a class with 10 of them. The arguments are not compared; the values are checked
    // as they are read.
    if (!name.starts_with(className) || !name.substr(className.size()).starts_with('['))
        refuse(format("an object is not of the class {}", className));
    return instance;
}

const Value* Decoder::findMember(const Object& instance, std::string_view name, std::size_t hint) {
    const std::vector<Member>& members = instance.type->members;
    if (members.size() > kMostMembers)
        refuse("a class has too many members");
    // Starts at the hint and wraps round: with 3 members and hint 2 it tries 2, 0, 1. Members in
    // the expected order are found at the first try, and a class without members never reaches the
    // division.
    for (std::size_t step = 0; step < members.size(); ++step)
        if (const std::size_t index = (hint + step) % members.size(); members[index].name == name)
            return &instance.values[index];
    return nullptr;
}

const Value& Decoder::member(const Object& instance, std::string_view name, std::size_t hint) {
    const Value* value = findMember(instance, name, hint);
    if (!value)
        refuse(format("the member {} is missing", name));
    return *value;
}

std::size_t Decoder::enumValue(const Value& value, std::string_view enumName, std::size_t count) {
    std::int32_t number = 0;
    read(member(libraryInstance(value, enumName), "value__", 0), number);
    // The sign is tested before the cast, which would turn -1 into a huge number. With a count of
    // 3, the numbers 0 to 2 pass.
    if (number < 0 || static_cast<std::size_t>(number) >= count)
        refuse(format("{} has no value {}", enumName, number));
    return static_cast<std::size_t>(number);
}

std::span<const Value> Decoder::listItems(const Value& value) {
    if (std::holds_alternative<Null>(value))
        return {};
    const Object& list = genericInstance(value, kListClass);
    const std::span<const Value> items = object(member(list, "_items", 0), Object::Kind::array).values;
    std::int32_t size = 0;
    read(member(list, "_size", 1), size);
    // The array may have room to spare: of 4 items, a _size of 3 uses the first 3.
    if (size < 0 || static_cast<std::size_t>(size) > items.size())
        refuse("a list is longer than its array");
    return items.first(static_cast<std::size_t>(size));
}

std::span<const Value> Decoder::dictionaryEntries(const Value& value) const {
    if (std::holds_alternative<Null>(value))
        return {};
    const Object& dictionary = genericInstance(value, kDictionaryClass);
    const auto* hashSize = std::get_if<std::int32_t>(&member(dictionary, "HashSize", 2));
    // KeyValuePairs may be missing only when HashSize is 0, which is how Encoder writes an empty
    // table.
    if (hashSize && *hashSize == 0 && !findMember(dictionary, "KeyValuePairs", 3))
        return {};
    const std::span<const Value> entries = object(member(dictionary, "KeyValuePairs", 3), Object::Kind::array).values;
    if (entries.size() > kLargestTable)
        refuse("a table is too long");
    return entries;
}

void Decoder::spend(std::size_t bytes) {
    if (bytes > bytesLeft_)
        refuse("it unfolds far beyond its size");
    bytesLeft_ -= bytes;
}

void Decoder::read(const Value& value, std::string& target) {
    const std::string_view text = std::holds_alternative<Null>(value) ? "" : object(value, Object::Kind::string).text;
    spend(text.size());
    target = text;
}

} // namespace platform::nrbf
