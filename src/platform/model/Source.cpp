/*
 * Resolves names as seen from a place in a model file, and reports faults there by throwing a
 * ModelError that starts with the file's name, line and column. The place must have its source
 * set.
 */
#include "platform/model/Source.h"

#include "platform/base/Text.h"
#include "platform/model/Models.h"

namespace platform::model {
namespace {

// The innermost namespace that has the name wins. An ambiguous entry fails at once, even if an
// outer namespace defines the name clearly; null means that none has it.
Definition* find(const Place& place, Namespace::Table Namespace::*table, std::string_view name) {
    for (const Namespace* names = &place.source->names; names; names = names->outer) {
        const auto found = (names->*table).find(name);
        if (found == (names->*table).end())
            continue;
        if (!found->second)
            place.fail(format("'{}' is defined in several other files", name));
        return found->second;
    }
    return nullptr;
}

} // namespace

std::string Place::text() const {
    return format("{}:{}:{}", source->name, line, column);
}

void Place::fail(std::string_view fault) const {
    throw ModelError(format("{}: {}", text(), fault));
}

Definition* Place::findPiece(std::string_view name) const {
    return find(*this, &Namespace::pieces, name);
}

Definition* Place::findConstant(std::string_view name) const {
    return find(*this, &Namespace::constants, name);
}

} // namespace platform::model
