/*
 * Serialises one message into a growing byte string. message() writes the header and library
 * records, runs the root's writer, then drains the queue that writeReference() fills, until no
 * writer adds to it. One counter hands out the ids of the root, the library, queued objects and
 * strings, so no two of them share one. The bytes are moved out at the end while the id maps stay
 * filled, so an Output serves for a single message.
 */
#include "platform/storage/nrbf/Output.h"

namespace platform::nrbf {
namespace {

constexpr char kSystemLibrary[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::int32_t kNoHeaders = -1;
constexpr std::uint8_t kPlainArray = 0;
constexpr std::int32_t kOneDimension = 1;

} // namespace

std::string Output::message(const WriteObject& writeRoot) {
    const std::int32_t rootId = nextId_++;
    put(RecordType::header);
    for (const std::int32_t field : {rootId, kNoHeaders, kMajorVersion, kMinorVersion})
        put(field);

    libraryId_ = nextId_++;
    put(RecordType::library);
    put(libraryId_);
    putText(library_);

    writeRoot(rootId);
    // A writer may queue further objects while it runs. Appending to a deque leaves its elements
    // where they are, so the running function stays valid; it is popped only after it returns.
    for (; !waiting_.empty(); waiting_.pop_front())
        waiting_.front().second(waiting_.front().first);
    put(RecordType::messageEnd);
    return std::move(bytes_);
}

Type Output::generic(const std::string& name, const std::vector<Type>& arguments) const {
    std::string list;
    for (const Type& argument : arguments) {
        list += list.empty() ? "[" : ",[";
        // Each argument is bracketed together with its library, so X of A and B becomes "X[[A,
        // library],[B, library]]". Any kind but libraryClass counts as the system's.
        list += argument.name + ", " + (argument.kind == BinaryType::libraryClass ? library_ : kSystemLibrary) + "]";
    }
    return {BinaryType::systemClass, name + "[" + list + "]"};
}

void Output::writeReference(const void* identity, WriteObject writeObject) {
    // Ids given earlier are all below nextId_, so equality means a new or null identity. With
    // nextId_ at 7, a new identity maps to 7 and is queued; met again, it still finds 7 while the
    // counter has moved on, and only the reference is written.
    const std::int32_t id = identity ? objectIds_.try_emplace(identity, nextId_).first->second : nextId_;
    if (id == nextId_)
        waiting_.emplace_back(nextId_++, std::move(writeObject));
    put(RecordType::reference);
    put(id);
}

void Output::beginObject(std::int32_t id, const void* layoutKey, const std::function<Layout()>& describe) {
    // The first object's id stands for its layout: later ones write their own id and that one in
    // place of the names and types.
    if (const auto [first, isNew] = layoutIds_.try_emplace(layoutKey, id); !isNew) {
        put(RecordType::classWithId);
        put(id);
        put(first->second);
        return;
    }

    const Layout layout = describe();
    const bool inLibrary = layout.type.kind == BinaryType::libraryClass;
    put(inLibrary ? RecordType::classWithMembersAndTypes : RecordType::systemClassWithMembersAndTypes);
    put(id);
    putText(layout.type.name);
    put(static_cast<std::int32_t>(layout.members.size()));
    for (const auto& [name, type] : layout.members)
        putText(name);
    for (const auto& [name, type] : layout.members)
        put(type.kind);
    for (const auto& [name, type] : layout.members)
        putTypeDetail(type);
    if (inLibrary)
        put(libraryId_);
}

void Output::beginArray(std::int32_t id, const Type& items, std::size_t length) {
    const bool ofStrings = items.kind == BinaryType::string;
    put(ofStrings ? RecordType::stringArray : RecordType::array);
    put(id);
    if (ofStrings) {
        put(static_cast<std::int32_t>(length));
        return;
    }
    put(kPlainArray);
    put(kOneDimension);
    put(static_cast<std::int32_t>(length));
    put(items.kind);
    putTypeDetail(items);
}

// The id is used up but not remembered, so equal texts are written out in full each time.
void Output::writeString(std::string_view text) {
    put(RecordType::string);
    put(nextId_++);
    putText(text);
}

void Output::put(DateTime date) {
    put(static_cast<std::uint64_t>(date.ticks) | static_cast<std::uint64_t>(date.kind) << kTickBits);
}

void Output::putText(std::string_view text) {
    // The length goes seven bits to a byte, lowest first; the top bit says that more follow.
    std::size_t length = text.size();
    // A length of 300 gives 0xAC, its low seven bits with the top bit set, then 0x02.
    for (; length > 0x7F; length >>= 7)
        put(static_cast<std::uint8_t>(length | 0x80));
    put(static_cast<std::uint8_t>(length));
    bytes_ += text;
}

void Output::putTypeDetail(const Type& type) {
    if (type.kind == BinaryType::primitive)
        put(type.primitive);
    if (type.kind == BinaryType::systemClass || type.kind == BinaryType::libraryClass)
        putText(type.name);
    if (type.kind == BinaryType::libraryClass)
        put(libraryId_);
}

} // namespace platform::nrbf
