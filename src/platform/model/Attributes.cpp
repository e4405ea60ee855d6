/*
 * Evaluates a statement's arguments once, then lets other code claim them by name. `nameNext` has
 * to name the positional values before they are asked for, `take` marks what it hands out, and
 * `rejectLeftovers` comes last to report what nobody claimed. Names are kept as views, so the text
 * behind them must outlive this object.
 */
#include "platform/model/Attributes.h"

#include "platform/base/Text.h"

#include <algorithm>

namespace platform::model {

Attributes::Attributes(const Statement& statement, const Scope& scope, Color inherited)
    : owner_(statement.name), place_(statement.place) {
    entries_.reserve(statement.arguments.size());
    for (const Argument& argument : statement.arguments)
        entries_.push_back({argument.name, evaluate(argument.value, scope, inherited), argument.place});
}

Attributes::Attributes(std::string_view owner, const Place& place, std::vector<Entry> entries)
    : owner_(owner), place_(place), entries_(std::move(entries)) {}

void Attributes::nameNext(std::string_view name) {
    // Goes by position: each call names the first value still without a name, and does nothing
    // when none is left.
    const auto nameless = std::ranges::find(entries_, std::string_view(), &Entry::name);
    if (nameless != entries_.end())
        nameless->name = name;
}

const Attributes::Entry* Attributes::take(std::string_view name) {
    for (Entry& entry : entries_) {
        // One call takes one entry, so a name given twice leaves its second entry to be reported
        // as a leftover.
        if (!entry.taken && entry.name == name) {
            entry.taken = true;
            return &entry;
        }
    }
    return nullptr;
}

const Attributes::Entry& Attributes::need(std::string_view name) {
    const Entry* entry = take(name);
    // The dereference below relies on `fail` not returning.
    if (!entry)
        place_.fail(format("'{}' needs its '{}'", owner_, name));
    return *entry;
}

int Attributes::count(std::string_view name, int fallback, int fewest, int most) {
    // The fallback is held to the limits too.
    const int number = get(name, fallback);
    if (number < fewest || number > most)
        place_.fail(format("'{}' must be from {} to {}", name, fewest, most));
    return number;
}

int Attributes::axis(int fallback) {
    const Entry* entry = take("axis");
    if (!entry)
        return fallback;
    const auto letter = entry->value.as<std::string>(entry->place);
    if (letter != "x" && letter != "y" && letter != "z")
        entry->place.fail(R"(an axis is "x", "y" or "z")");
    // The letters are consecutive, so "z" gives 2.
    return letter[0] - 'x';
}

void Attributes::rejectLeftovers() const {
    for (const Entry& entry : entries_)
        if (!entry.taken)
            entry.place.fail(entry.name.empty() ? format("too many values for '{}'", owner_)
                                                : format("'{}' has no use for '{}'", owner_, entry.name));
}

} // namespace platform::model
