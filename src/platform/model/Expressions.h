#pragma once

#include "platform/model/Syntax.h"

namespace platform::model {

// The variables in sight. It never changes, so a copy keeps them for a mesh that is built much later.
class Scope {
public:
    Scope with(std::string_view name, Value value) const;
    const Value* find(std::string_view name) const;

private:
    struct Binding;
    std::shared_ptr<const Binding> innermost_;
};

// `inherited` is what the name `color` reads as, unless a variable has it.
Value evaluate(const Expression& expression, const Scope& scope, Color inherited = {});

} // namespace platform::model
