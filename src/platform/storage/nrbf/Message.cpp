/*
 * Turns the bytes of a message into a flat table of objects, in one pass from front to back. After
 * the header, parse goes from record to record until the end mark; readObject enters an object
 * under its id and fills it, and an object nested among the values comes back to it through
 * readValueRecord, which keeps only a reference. All reading goes through take, which alone moves
 * forward. The ids in reference values are not looked up here, so they may point ahead. Limits on
 * nesting and on the number of values bound the stack and memory a message can claim.
 */
#include "platform/storage/nrbf/Message.h"

#include "platform/base/Text.h"
#include "platform/storage/Files.h"

#include <cstring>
#include <set>

namespace platform::nrbf {
namespace {

constexpr int kDeepestNesting = 64;
// Every value takes a byte at least, except in a run of nulls. The runs may add this many.
constexpr std::size_t kSpareValues = 1 << 14;
constexpr int kLongestLengthBits = 35;
// The end of the year 9999.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

class Parser {
public:
    // A message of 100 bytes may hold 100 + 16,384 = 16,484 values.
    explicit Parser(std::string_view bytes) : rest_(bytes), valuesLeft_(bytes.size() + kSpareValues) {}

    Message parse() {
        readHeader();
        for (RecordType record = nextRecord(); record != RecordType::messageEnd; record = nextRecord())
            readObject(record, 0);
        return std::move(message_);
    }

private:
    std::string_view take(std::size_t count) {
        if (count > rest_.size())
            refuse("it ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class Plain>
    Plain get() {
        Plain value;
        // Copied rather than cast, since a number may start at any byte.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t getCount() {
        const auto count = get<std::int32_t>();
        if (count < 0)
            refuse("a count is negative");
        return static_cast<std::size_t>(count);
    }

    std::string_view getText() {
        // Five bytes carry up to 35 bits, more than a 32-bit size can hold; hence the wider type,
        // and the cap before the length goes to take.
        std::uint64_t length = 0;
        // Seven bits a byte, the lowest first, the top bit telling that more follow: 0xAC 0x02
        // gives 44 + (2 << 7) = 300. If the fifth byte still has its top bit set, the loop ends
        // and the text is refused.
        for (int shift = 0; shift < kLongestLengthBits; shift += 7) {
            const auto byte = get<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte <= 0x7F)
                return take(std::min<std::uint64_t>(length, SIZE_MAX));
        }
        refuse("a text's length has no end");
    }

    DateTime getDate() {
        const auto bits = get<std::uint64_t>();
        // The mask leaves 62 bits, so the ticks cannot be negative and only the upper end needs a
        // test.
        const auto ticks = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << kTickBits) - 1));
        if (ticks > kLastTick)
            refuse("a date lies beyond the calendar");
        // The fourth kind is a local time too.
        return {ticks, std::min(static_cast<DateTime::Kind>(bits >> kTickBits), DateTime::Kind::local)};
    }

    // Types with no C++ counterpart here are passed over by their width, so that what follows is
    // read from the right place: an int16 takes 2 bytes and leaves an Unsupported.
    Value getPrimitive(Primitive type) {
        switch (type) {
        case Primitive::boolean: return get<std::uint8_t>() != 0;
        case Primitive::int32: return get<std::int32_t>();
        case Primitive::float32: return get<float>();
        case Primitive::float64: return get<double>();
        case Primitive::dateTime: return getDate();
        case Primitive::byte:
        case Primitive::signedByte: return skip(1);
        case Primitive::int16:
        case Primitive::uint16: return skip(2);
        case Primitive::uint32: return skip(4);
        case Primitive::int64:
        case Primitive::uint64:
        case Primitive::timeSpan: return skip(8);
        }
        refuse("a primitive's type is unknown");
    }

    Unsupported skip(std::size_t count) {
        take(count);
        return {};
    }

    void readHeader() {
        if (get<RecordType>() != RecordType::header)
            refuse("it has no header");
        message_.root.id = get<std::int32_t>();
        skip(sizeof(std::int32_t));
        if (get<std::int32_t>() != kMajorVersion || get<std::int32_t>() != kMinorVersion)
            refuse("its version is unknown");
    }

    // A library may be announced before any record.
    RecordType nextRecord() {
        auto record = get<RecordType>();
        for (; record == RecordType::library; record = get<RecordType>()) {
            // The id must be known before a class names it, or readLibraryId refuses the class.
            // The library's own name is read only to get past it.
            if (!libraries_.insert(get<std::int32_t>()).second)
                refuse("two libraries have one id");
            getText();
        }
        return record;
    }

    void readLibraryId() {
        if (!libraries_.contains(get<std::int32_t>()))
            refuse("a class names no known library");
    }

    // A primitive, or an array of them, adds its type code, a system class its name, and a library
    // class its name and library id; the other kinds add nothing. The names are read past and not
    // compared.
    void readTypeDetail(Member& member) {
        if (member.kind > BinaryType::primitiveArray)
            refuse("a member's type is unknown");
        if (member.kind == BinaryType::primitive || member.kind == BinaryType::primitiveArray)
            member.primitive = get<Primitive>();
        if (member.kind == BinaryType::systemClass || member.kind == BinaryType::libraryClass)
            getText();
        if (member.kind == BinaryType::libraryClass)
            readLibraryId();
    }

    std::shared_ptr<const Class> readClass(bool ofSystem) {
        auto type = std::make_shared<Class>(Class{getText(), ofSystem});
        // Members are described in columns: all names, then all kinds, then the details. The
        // vector grows with the names actually read and reserves nothing, so a false count meets
        // the end of the bytes before it can claim much memory.
        for (std::size_t left = getCount(); left > 0; --left)
            type->members.push_back({getText()});
        for (Member& member : type->members)
            member.kind = get<BinaryType>();
        for (Member& member : type->members)
            readTypeDetail(member);
        if (!ofSystem)
            readLibraryId();
        return type;
    }

    std::shared_ptr<const Class> readReusedClass() {
        const auto first = message_.objects.find(get<std::int32_t>());
        // Strings and arrays have an entry but no type. An object whose values are still being
        // read does count, as readInstance sets its type first, so a nested object can share the
        // class of the one around it.
        if (first == message_.objects.end() || !first->second.type)
            refuse("an object is of a class that was not described");
        return first->second.type;
    }

    // Reads `count` values, the type of each being `typeAt(index)`.
    template <class TypeAt>
    void readValues(std::vector<Value>& values, std::size_t count, int depth, TypeAt typeAt) {
        // Tested before the reserve, so a false count of two billion costs no memory. The
        // allowance is shared by the whole message and is not given back.
        if (count > valuesLeft_)
            refuse("it claims more values than it can hold");
        valuesLeft_ -= count;
        values.reserve(count);
        // One record may add several values, so the loop goes by size: after a run of 3 nulls at
        // index 2, the next index is 5.
        while (values.size() < count) {
            const Member& type = typeAt(values.size());
            if (type.kind == BinaryType::primitive)
                values.push_back(getPrimitive(type.primitive));
            else
                readValueRecord(values, count - values.size(), depth);
        }
    }

    void readValueRecord(std::vector<Value>& values, std::size_t room, int depth) {
        const auto addNulls = [&](std::size_t count) {
            if (count == 0 || count > room)
                refuse("a run of nulls does not fit");
            values.resize(values.size() + count);
        };
        switch (const RecordType record = nextRecord()) {
        case RecordType::null: return addNulls(1);
        case RecordType::shortNullRun: return addNulls(get<std::uint8_t>());
        case RecordType::longNullRun: return addNulls(getCount());
        case RecordType::reference: return values.push_back(Reference{get<std::int32_t>()});
        case RecordType::typedPrimitive: return values.push_back(getPrimitive(get<Primitive>()));
        default: return values.push_back(readObject(record, depth + 1));
        }
    }

    void readInstance(Object& object, std::shared_ptr<const Class> type, int depth) {
        object.kind = Object::Kind::instance;
        object.type = std::move(type);
        const std::vector<Member>& members = object.type->members;
        readValues(object.values, members.size(), depth,
                   [&](std::size_t index) -> const Member& { return members[index]; });
    }

    void readArray(Object& object, RecordType record, int depth) {
        constexpr std::uint8_t kLastShapeWithoutBounds = 2;
        // The two operands read the shape and then the rank, in that order. Just rank 1 without
        // lower bounds passes.
        if (record == RecordType::array && (get<std::uint8_t>() > kLastShapeWithoutBounds || get<std::int32_t>() != 1))
            refuse("an array is not a plain row");
        const std::size_t length = getCount();
        // Items of object and string arrays bring a record each, so the kind object, which has no
        // detail to read, serves for both.
        Member item{.kind = record == RecordType::primitiveArray ? BinaryType::primitive : BinaryType::object};
        if (record == RecordType::array)
            item.kind = get<BinaryType>();
        readTypeDetail(item);
        object.kind = Object::Kind::array;
        readValues(object.values, length, depth, [&](std::size_t) -> const Member& { return item; });
    }

    Reference readObject(RecordType record, int depth) {
        // The depth is 0 at the top, so 65 levels pass and the next is refused.
        if (depth > kDeepestNesting)
            refuse("its objects nest too deeply");
        const auto [entry, isNew] = message_.objects.try_emplace(get<std::int32_t>());
        // These references are held while nested objects are added to the same container, which
        // must therefore keep its elements in place.
        auto& [id, object] = *entry;
        if (!isNew)
            refuse("two objects have one id");

        switch (record) {
        case RecordType::string: object = {Object::Kind::string, getText()}; break;
        case RecordType::classWithId: readInstance(object, readReusedClass(), depth); break;
        case RecordType::systemClassWithMembersAndTypes: readInstance(object, readClass(true), depth); break;
        case RecordType::classWithMembersAndTypes: readInstance(object, readClass(false), depth); break;
        case RecordType::array:
        case RecordType::primitiveArray:
        case RecordType::objectArray:
        case RecordType::stringArray: readArray(object, record, depth); break;
        default: refuse(format("a record of type {} is out of place", static_cast<int>(record)));
        }
        return {id};
    }

    std::string_view rest_;
    std::size_t valuesLeft_;
    std::set<std::int32_t> libraries_;
    Message message_;
};

} // namespace

// Always throws, so the code after a check can rely on what was checked.
void refuse(std::string_view why) {
    throw FileError(format("not a sound object graph: {}", why));
}

Message Message::parse(std::string_view bytes) {
    return Parser(bytes).parse();
}

} // namespace platform::nrbf
