#pragma once

#include "platform/storage/nrbf/Message.h"

#include <span>
#include <unordered_map>

namespace platform::nrbf {

// Fills a record from a message: the reverse of `Encoder`. The records' own fields say what is made, never the message,
// which only has to agree with them. Members are found by name. A null text, list or table reads as an empty one, but a
// list or table must not hold a null record. Whatever does not fit throws FileError.
class Decoder {
public:
    // The bytes must outlive the decoder.
    explicit Decoder(std::string_view bytes);

    template <Record Root>
    Root decode() {
        Root root;
        read(message_.root, root);
        return root;
    }

    // The records that weak pointers lead to. Whoever wants them to outlive the decoder keeps these.
    const std::vector<std::shared_ptr<void>>& weaklyHeld() const { return weaklyHeld_; }

private:
    static constexpr int kDeepestNesting = 64;
    // Far above any real table, and low enough that keys chosen to collide cannot stall the reading.
    static constexpr std::size_t kLargestTable = 1 << 14;

    const Object& object(const Value& value, Object::Kind kind) const;
    const Object& libraryInstance(const Value& value, std::string_view className) const;
    const Object& genericInstance(const Value& value, std::string_view className) const;
    // `hint` is where the member is expected.
    static const Value* findMember(const Object& instance, std::string_view name, std::size_t hint);
    static const Value& member(const Object& instance, std::string_view name, std::size_t hint);
    std::size_t enumValue(const Value& value, std::string_view enumName, std::size_t count);
    std::span<const Value> listItems(const Value& value);
    std::span<const Value> dictionaryEntries(const Value& value) const;
    // Texts, lists and tables are copied wherever they are referred to, so all that is made is counted.
    void spend(std::size_t bytes);

    template <Scalar T>
    void read(const Value& value, T& target) {
        if (!std::holds_alternative<T>(value))
            refuse("a member has the wrong type");
        target = std::get<T>(value);
    }

    void read(const Value& value, std::string& target);

    template <NamedEnum Enum>
    void read(const Value& value, Enum& target) {
        target = static_cast<Enum>(enumValue(value, describeEnum(target).name, enumNames<Enum>().size()));
    }

    template <Record T>
    void read(const Value& value, T& target) {
        if (++depth_ > kDeepestNesting)
            refuse("its records nest too deeply");
        const Object& instance = TupleRecord<T> ? genericInstance(value, tupleClass(fieldNames<T>().size()))
                                                : libraryInstance(value, T::kDescription.name);
        std::size_t index = 0;
        forEachField(target, [&](const std::string& name, auto& field) {
            if constexpr (TupleRecord<T>)
                read(member(instance, tupleMember(index + 1), index), field);
            else
                read(member(instance, name, index), field);
            ++index;
        });
        --depth_;
    }

    template <Record T>
    void read(const Value& value, std::shared_ptr<T>& target) {
        if (std::holds_alternative<Null>(value)) {
            target = nullptr;
            return;
        }
        // The class is checked first, so what was made of this object before is a T.
        std::shared_ptr<void>& made = made_[&libraryInstance(value, T::kDescription.name)];
        if (made) {
            target = std::static_pointer_cast<T>(made);
            return;
        }
        spend(sizeof(T));
        made = target = std::make_shared<T>();
        read(value, *target);
    }

    template <Record T>
    void read(const Value& value, std::weak_ptr<T>& target) {
        std::shared_ptr<T> record;
        read(value, record);
        target = record;
        if (record)
            weaklyHeld_.push_back(std::move(record));
    }

    template <class Item>
    Item readItem(const Value& value) {
        spend(sizeof(Item));
        Item item{};
        read(value, item);
        if constexpr (requires { typename Item::element_type; })
            if (!item)
                refuse("a list or table holds a null record");
        return item;
    }

    template <class Item>
    void read(const Value& value, std::vector<Item>& target) {
        target.clear();
        for (const Value& item : listItems(value))
            target.push_back(readItem<Item>(item));
    }

    template <class Key, class Item>
    void read(const Value& value, OrderedMap<Key, Item>& target) {
        target.clear();
        for (const Value& entry : dictionaryEntries(value)) {
            const Object& pair = genericInstance(entry, kPairClass);
            Key key = readItem<Key>(member(pair, "key", 0));
            if (!target.try_emplace(std::move(key), readItem<Item>(member(pair, "value", 1))).second)
                refuse("a table holds a key twice");
        }
    }

    Message message_;
    std::size_t bytesLeft_;
    int depth_ = 0;
    std::unordered_map<const Object*, std::shared_ptr<void>> made_;
    std::vector<std::shared_ptr<void>> weaklyHeld_;
};

} // namespace platform::nrbf
