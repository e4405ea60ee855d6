#pragma once

#include "platform/storage/nrbf/Format.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace platform::nrbf {

// The type of a member or of an array's items.
struct Type {
    BinaryType kind = BinaryType::systemClass;
    std::string name;
    Primitive primitive{};
};

// A class and its members, as its first object announces them.
struct Layout {
    Type type;
    std::vector<std::pair<std::string, Type>> members;
};

// Writes the records of one message. Objects that are referred to wait in a queue, so nothing nests deeply.
class Output {
public:
    using WriteObject = std::function<void(std::int32_t id)>;

    // `library` is where every class lives that is not the system's.
    explicit Output(std::string library) : library_(std::move(library)) {}

    // The whole message, with the object that `writeRoot` writes as its root.
    std::string message(const WriteObject& writeRoot);

    // A generic system class with these arguments.
    Type generic(const std::string& name, const std::vector<Type>& arguments) const;

    // Refers to an object, and has it written later unless that `identity` was met before. Null means one of a kind.
    void writeReference(const void* identity, WriteObject writeObject);
    // An id for a value that is written in place.
    std::int32_t valueId() { return -nextId_++; }
    // Begins an object whose members follow. Only the first object of a `layoutKey` is described.
    void beginObject(std::int32_t id, const void* layoutKey, const std::function<Layout()>& describe);
    // Begins an array whose items follow.
    void beginArray(std::int32_t id, const Type& items, std::size_t length);

    void writeString(std::string_view text);
    void writeNull() { put(RecordType::null); }

    template <class Plain>
    void put(Plain value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(DateTime date);

private:
    void putText(std::string_view text);
    void putTypeDetail(const Type& type);

    std::string library_;
    std::string bytes_;
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
    std::unordered_map<const void*, std::int32_t> objectIds_;
    std::unordered_map<const void*, std::int32_t> layoutIds_;
    std::deque<std::pair<std::int32_t, WriteObject>> waiting_;
};

} // namespace platform::nrbf
