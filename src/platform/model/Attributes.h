#pragma once

#include "platform/model/Expressions.h"

namespace platform::model {

// The evaluated arguments of one statement. Each is taken by whoever understands it; one that is left over is a fault.
class Attributes {
public:
    struct Entry {
        std::string_view name;
        Value value;
        Place place;
        bool taken = false;
    };

    Attributes(const Statement& statement, const Scope& scope, Color inherited);
    Attributes(std::string_view owner, const Place& place, std::vector<Entry> entries);

    // Gives the next nameless value its name.
    void nameNext(std::string_view name);

    const Entry* take(std::string_view name);
    const Entry& need(std::string_view name);

    template <class T>
    T need(std::string_view name) {
        const Entry& entry = need(name);
        return entry.value.as<T>(entry.place);
    }

    template <class T>
    T get(std::string_view name, T fallback) {
        const Entry* entry = take(name);
        return entry ? entry->value.as<T>(entry->place) : fallback;
    }

    // A whole number, which is a fault outside those limits.
    int count(std::string_view name, int fallback, int fewest, int most);
    // 0, 1 or 2 for `axis="x"`, "y" or "z".
    int axis(int fallback);

    void rejectLeftovers() const;
    const Place& place() const { return place_; }

private:
    std::string_view owner_;
    Place place_;
    std::vector<Entry> entries_;
};

} // namespace platform::model
