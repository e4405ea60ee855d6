/*
 * Holds the codes, class names and type rules that reading and writing share, so that both sides
 * agree. The codes stand in messages as they stand here, so a changed number, or a new order in
 * the enum without explicit numbers, would make existing messages unreadable.
 */
#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Reflection.h"
#include "platform/system/Date.h"

#include <bit>

// MS-NRBF, the published binary format for object graphs: its codes, and the C++ types that can be written in it.
namespace platform::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Codes 2 and 3 have no name here, and the parser refuses them like any other unknown record.
enum class RecordType : std::uint8_t {
    header = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    string = 6,
    array = 7,
    typedPrimitive = 8,
    reference = 9,
    null = 10,
    messageEnd = 11,
    library = 12,
    shortNullRun = 13,
    longNullRun = 14,
    primitiveArray = 15,
    objectArray = 16,
    stringArray = 17,
};

// Numbered from 0 without gaps. The value primitiveArray must stay last, since readTypeDetail
// refuses whatever lies above it.
enum class BinaryType : std::uint8_t {
    primitive,
    string,
    object,
    systemClass,
    libraryClass,
    objectArray,
    stringArray,
    primitiveArray
};

enum class Primitive : std::uint8_t {
    boolean = 1,
    byte = 2,
    float64 = 6,
    int16 = 7,
    int32 = 8,
    int64 = 9,
    signedByte = 10,
    float32 = 11,
    timeSpan = 12,
    dateTime = 13,
    uint16 = 14,
    uint32 = 15,
    uint64 = 16,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
// A date's kind lies above its ticks.
inline constexpr int kTickBits = 62;

// Bare names that end in the count of type arguments; Decoder::genericInstance expects an opening
// bracket right after them.
inline constexpr char kDictionaryClass[] = "System.Collections.Generic.Dictionary`2";
inline constexpr char kComparerClass[] = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr char kPairClass[] = "System.Collections.Generic.KeyValuePair`2";
inline constexpr char kListClass[] = "System.Collections.Generic.List`1";

inline std::string tupleClass(std::size_t items) {
    return "System.ValueTuple`" + std::to_string(items);
}

// `number` counts from 1.
inline std::string tupleMember(std::size_t number) {
    return "Item" + std::to_string(number);
}

// Takes exact types only: a std::int64_t is no Scalar and is not converted to one.
template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, DateTime>;

} // namespace platform::nrbf
