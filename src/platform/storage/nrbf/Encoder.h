/*
 * Walks a record through its fields and hands the values to Output. Two families of overloads
 * share the work: type describes a C++ type as the format knows it, and write puts a value,
 * calling itself for what lies inside. A class instance first announces a Layout under a tag, and
 * its member values then follow in just that order, since they carry no names. Lists, tables and
 * pointers go through writeReference, with a callback that writes the object under the id it is
 * given.
 */
#pragma once

#include "platform/storage/nrbf/Output.h"

namespace platform::nrbf {

// Turns a record and all that it reaches into one message. A record behind a pointer is an object, written once however
// often it is reached; a record held by value is written in place. A table becomes the system's dictionary and a
// vector its list.
class Encoder {
public:
    template <Record Root>
    static std::string encode(const Root& root, std::string library) {
        Encoder encoder(std::move(library));
        return encoder.out_.message([&](std::int32_t id) { encoder.writeRecord(id, root); });
    }

private:
    // Carries a type but no value, so an overload can be chosen without making a T, and can deduce
    // the item of a vector or the halves of a pair.
    template <class T>
    using Of = std::type_identity<T>;

    // Its address stands for a list of types.
    template <class...>
    static inline char tag_ = 0;

    explicit Encoder(std::string library) : out_(std::move(library)) {}

    template <class T>
    Type typeOf() const {
        return type(Of<T>{});
    }

    Type type(Of<bool>) const { return {BinaryType::primitive, "System.Boolean", Primitive::boolean}; }
    Type type(Of<std::int32_t>) const { return {BinaryType::primitive, "System.Int32", Primitive::int32}; }
    Type type(Of<float>) const { return {BinaryType::primitive, "System.Single", Primitive::float32}; }
    Type type(Of<double>) const { return {BinaryType::primitive, "System.Double", Primitive::float64}; }
    Type type(Of<DateTime>) const { return {BinaryType::primitive, "System.DateTime", Primitive::dateTime}; }
    Type type(Of<std::string>) const { return {BinaryType::string, "System.String"}; }

    template <NamedEnum Enum>
    Type type(Of<Enum>) const {
        return {BinaryType::libraryClass, std::string(describeEnum(Enum{}).name)};
    }

    template <Record T>
    Type type(Of<T>) const {
        if constexpr (TupleRecord<T>) {
            std::vector<Type> items;
            // Makes a default tuple just to learn its field types: an integer and a text give
            // tupleClass(2) with System.Int32 and System.String.
            T{}.withFields([&]<class... Items>(const Items&...) { items = {typeOf<Items>()...}; });
            return out_.generic(tupleClass(items.size()), items);
        } else {
            return {BinaryType::libraryClass, std::string(T::kDescription.name)};
        }
    }

    // A pointer has the type of what it points to; whether it is null shows only in the value.
    template <class T>
    Type type(Of<std::shared_ptr<T>>) const {
        return typeOf<T>();
    }

    template <class T>
    Type type(Of<std::weak_ptr<T>>) const {
        return typeOf<T>();
    }

    template <class Item>
    Type type(Of<std::vector<Item>>) const {
        return out_.generic(kListClass, {typeOf<Item>()});
    }

    template <class Key, class Value>
    Type type(Of<std::pair<Key, Value>>) const {
        return out_.generic(kPairClass, {typeOf<Key>(), typeOf<Value>()});
    }

    template <class Key, class Value>
    Type type(Of<OrderedMap<Key, Value>>) const {
        return out_.generic(kDictionaryClass, {typeOf<Key>(), typeOf<Value>()});
    }

    template <class Key>
    Type comparerType() const {
        return out_.generic(kComparerClass, {typeOf<Key>()});
    }

    // Strings have an array kind of their own. An array of a class keeps the kind of its item and
    // differs in the name alone, as X and X[].
    template <class Item>
    Type arrayType() const {
        const Type item = typeOf<Item>();
        return {item.kind == BinaryType::string ? BinaryType::stringArray : item.kind, item.name + "[]"};
    }

    void write(Scalar auto value) { out_.put(value); }
    void write(const std::string& text) { out_.writeString(text); }

    // An enum is not a bare number here but an object with the single member value__, which
    // Decoder::enumValue looks for.
    template <NamedEnum Enum>
    void write(Enum value) {
        out_.beginObject(out_.valueId(), &tag_<Enum>, [this] {
            return Layout{typeOf<Enum>(), {{"value__", typeOf<std::int32_t>()}}};
        });
        out_.put(value);
    }

    void write(const Record auto& value) { writeRecord(out_.valueId(), value); }

    template <class T>
    void write(const std::shared_ptr<T>& object) {
        // The address identifies the record, so that two pointers to it lead to one object. The
        // callback holds it without owning it, so the record must live until that has run.
        if (object)
            out_.writeReference(object.get(),
                                [this, record = object.get()](std::int32_t id) { writeRecord(id, *record); });
        else
            out_.writeNull();
    }

    // An expired pointer locks to an empty one and is written as null.
    template <class T>
    void write(const std::weak_ptr<T>& object) {
        write(object.lock());
    }

    template <class Key, class Value>
    void write(const std::pair<Key, Value>& entry) {
        using Entry = std::pair<Key, Value>;
        out_.beginObject(out_.valueId(), &tag_<Entry>, [this] {
            return Layout{typeOf<Entry>(), {{"key", typeOf<Key>()}, {"value", typeOf<Value>()}}};
        });
        write(entry.first);
        write(entry.second);
    }

    // Passes no address, unlike a shared record, because a list belongs to its field. The callback
    // refers to the list itself, which must stay in place and unchanged until it has run.
    template <class Item>
    void write(const std::vector<Item>& list) {
        out_.writeReference(nullptr, [this, &list](std::int32_t id) { writeList(id, list); });
    }

    template <class Key, class Value>
    void write(const OrderedMap<Key, Value>& table) {
        out_.writeReference(nullptr, [this, &table](std::int32_t id) { writeDictionary(id, table); });
    }

    template <Record T>
    void writeRecord(std::int32_t id, const T& record) {
        out_.beginObject(id, &tag_<T>, [&] {
            Layout layout{typeOf<T>()};
            forEachField(record, [&]<class Field>(const std::string& name, const Field&) {
                // Tuple members are named by position: the first finds 0 members in the layout and
                // becomes Item1. The order here must match that of withFields below, or values
                // would land under the wrong names.
                layout.members.emplace_back(TupleRecord<T> ? tupleMember(layout.members.size() + 1) : name,
                                            typeOf<Field>());
            });
            return layout;
        });
        record.withFields([this](const auto&... fields) { (write(fields), ...); });
    }

    template <class Item>
    void writeList(std::int32_t id, const std::vector<Item>& list) {
        using List = std::vector<Item>;
        out_.beginObject(id, &tag_<List>, [this] {
            const Type number = typeOf<std::int32_t>();
            return Layout{typeOf<List>(), {{"_items", arrayType<Item>()}, {"_size", number}, {"_version", number}}};
        });
        // The array is made exactly as long as the list, so three items give a _size of 3 and a
        // _version of 3.
        const auto size = static_cast<std::int32_t>(list.size());
        referToArray(list);
        write(size);
        write(size); // The version counts the changes made.
    }

    template <class Key, class Value>
    void writeDictionary(std::int32_t id, const OrderedMap<Key, Value>& table) {
        using Table = OrderedMap<Key, Value>;
        // An empty dictionary has one member less, and so a layout of its own.
        out_.beginObject(id, table.empty() ? &tag_<Table, void> : &tag_<Table>, [&] {
            const Type number = typeOf<std::int32_t>();
            Layout layout{typeOf<Table>(),
                          {{"Version", number}, {"Comparer", comparerType<Key>()}, {"HashSize", number}}};
            // Must agree with the test for the tag above and for the array below: a member without
            // a value would shift whatever is read after it.
            if (!table.empty())
                layout.members.emplace_back("KeyValuePairs", arrayType<std::pair<Key, Value>>());
            return layout;
        });
        const auto size = static_cast<std::int32_t>(table.size());
        write(size);
        referToComparer<Key>();
        write(size);
        if (!table.empty())
            referToArray(table.values_container());
    }

    template <class Key>
    void referToComparer() {
        // One address serves as the identity of the object and as the tag of its layout, so tables
        // with the same key type can refer to one comparer. Wrapping the key in std::equal_to
        // keeps this tag apart from that of the key's own class.
        const void* comparer = &tag_<std::equal_to<Key>>;
        out_.writeReference(comparer, [this, comparer](std::int32_t id) {
            out_.beginObject(id, comparer, [this] { return Layout{comparerType<Key>()}; });
        });
    }

    template <class Item>
    void referToArray(const std::vector<Item>& items) {
        static_assert(!Scalar<Item>, "arrays of numbers have a record of their own, which is not written");
        out_.writeReference(nullptr, [this, &items](std::int32_t id) {
            out_.beginArray(id, typeOf<Item>(), items.size());
            for (const Item& item : items)
                write(item);
        });
    }

    Output out_;
};

} // namespace platform::nrbf
