/*
 * Puts messages together byte by byte and checks what Decoder makes of them, and that Encoder's
 * output reads back. The helpers each return the bytes of one piece and nest as arguments;
 * message() wraps the records in a header and an end mark. Ids tie the pieces together: the root
 * is 1, the library 2, a list 3 and its array 4, so further records take higher ones.
 */
#include "platform/storage/Files.h"
#include "platform/storage/nrbf/Decoder.h"
#include "platform/storage/nrbf/Encoder.h"

#include <gmock/gmock.h>

namespace platform::nrbf {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

struct Node {
    std::vector<std::string> words;
    std::shared_ptr<Node> next;

    SAVED_FIELDS(Node, words, next)
};

// Messages are spelled out here from the format's grammar, as another writer might produce them.
std::string number(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// One length byte serves only below 128 characters, as its high bit would announce another.
std::string text(const std::string& value) {
    return static_cast<char>(value.size()) + value;
}

std::string reference(int id) {
    return "\x09" + number(id);
}

const std::string kNull = "\x0A";

std::string message(const std::string& records) {
    // The s suffix keeps the zero byte, at which a plain literal would end.
    return "\0"s + number(1) + number(-1) + number(1) + number(0) + "\x0C" + number(2) + text("Other") + records +
           "\x0B";
}

// The members are in another order than the record's, and typed only as objects.
std::string root(const std::string& next, const std::string& words, const std::string& name = "Node") {
    return "\x05" + number(1) + text(name) + number(2) + text("next") + text("words") + "\2\2" + number(2) + next +
           words;
}

// The record takes its class from object 1, so its values follow the order that root() declares,
// and root() has to come first.
std::string node(int id, const std::string& next, const std::string& words) {
    return "\x01" + number(id) + number(1) + next + words;
}

// The list has the id 3, and its array 4.
std::string list(int size, int capacity, const std::string& items) {
    return "\x04" + number(3) + text("System.Collections.Generic.List`1[[System.String]]") + number(3) +
           text("_items") + text("_size") + text("_version") + "\6\0\0\x08\x08"s + reference(4) + number(size) +
           number(9) + "\x11" + number(4) + number(capacity) + items;
}

std::string repeated(int count, const std::function<std::string(int)>& piece) {
    std::string all;
    for (int index = 0; index < count; ++index)
        all += piece(index);
    return all;
}

TEST(NrbfTest, ReadsForwardReferencesReusedClassesAndRunsOfNulls) {
    // The items fill the capacity of 304: a text, a reference to it, 2 nulls and 300 nulls. The
    // size of 2 keeps only the first two.
    const std::string items = "\x06" + number(6) + text("echo") + reference(6) + "\x0D\x02" + "\x0E" + number(300);
    const std::string bytes = message(root(reference(5), kNull) + node(5, kNull, reference(3)) + list(2, 304, items));
    const Node first = Decoder(bytes).decode<Node>();
    EXPECT_TRUE(first.words.empty());
    ASSERT_TRUE(first.next);
    EXPECT_THAT(first.next->words, testing::ElementsAre("echo", "echo"));
}

TEST(NrbfTest, TextsOfAnyLengthComeBack) {
    // A length takes one byte up to 127, two from 128 and three from 16384.
    const Node written{{"", std::string(127, 'a'), std::string(128, 'b'), std::string(20000, 'c')}};
    const std::string bytes = Encoder::encode(written, "Library");
    EXPECT_EQ(Decoder(bytes).decode<Node>().words, written.words);
}

TEST(NrbfTest, RefusesHostileMessages) {
    const std::string withList = root(kNull, reference(3));
    // The length bytes give 127 + 127 * 128 = 16383. Named 999 times, this text would turn some 21
    // kB into 16 million characters.
    const std::string longText = "\x06" + number(6) + "\xFF\x7F" + std::string(16383, 'x');
    // In the last two cases depth arises differently: the arrays lie inside one another in the
    // bytes, while the nodes lie side by side and are chained by reference alone.
    const std::pair<std::string, const char*> cases[] = {
        {root(kNull, kNull, "Process"), "not of the class Node"},
        {root(reference(77), kNull), "missing"},
        {root(reference(3), kNull) + list(0, 0, ""), "not of the class Node"},
        {root(kNull, kNull) + node(1, kNull, kNull), "one id"},
        {node(1, kNull, kNull), "not described"},
        {withList + list(2, 1, kNull), "longer than its array"},
        {withList + list(0, -1, ""), "negative"},
        {withList + list(0, 2, "\x0D\x03"), "does not fit"},
        {withList + list(0, INT32_MAX, "\x0E" + number(INT32_MAX)), "more values"},
        {"\x06" + number(1) + "\xFF\xFF\xFF\xFF\x07", "ends too early"},
        {withList + list(999, 999, repeated(999, [](int) { return reference(6); })) + longText, "beyond its size"},
        {repeated(9999, [](int index) { return "\x10" + number(index + 1) + number(1); }), "objects nest too deeply"},
        {root(reference(10), kNull) +
             repeated(9999, [](int index) { return node(10 + index, reference(11 + index), kNull); }),
         "records nest too deeply"},
    };
    for (const auto& [records, why] : cases) {
        const std::string bytes = message(records);
        EXPECT_THAT([&] { Decoder(bytes).decode<Node>(); }, testing::ThrowsMessage<FileError>(HasSubstr(why)));
    }
}

} // namespace
} // namespace platform::nrbf
