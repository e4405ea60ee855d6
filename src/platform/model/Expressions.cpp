/*
 * Turns expression trees into values. `evaluate` walks a tree recursively and carries along a
 * `Scope` of local variables and the colour that `color` stands for. A name that no variable has
 * can lead to a constant, which is worked out on first use and then kept in its definition. Scopes
 * are chains of unchanging bindings, so an inner scope shares the outer one instead of copying it.
 */
#include "platform/model/Expressions.h"

#include "platform/base/Text.h"

namespace platform::model {
namespace {

// Meeting a constant that is still `begun` means a cycle, as with a = b and b = a. The empty scope
// keeps variables at the place of use out of a value that later uses share.
const Value& valueOf(Definition& constant) {
    using Progress = Definition::Progress;
    if (constant.progress == Progress::begun)
        constant.place.fail(format("'{}' depends on itself", constant.name));
    if (constant.progress == Progress::untouched) {
        constant.progress = Progress::begun;
        try {
            constant.value = evaluate(constant.expression, {});
        } catch (...) {
            // Without this reset, the next use after a failure would be reported as a cycle.
            constant.progress = Progress::untouched;
            throw;
        }
        constant.progress = Progress::done;
    }
    return constant.value;
}

// The order decides what hides what: a variable named `color` beats the inherited colour, which
// beats a constant of that name.
Value lookUp(const Expression& variable, const Scope& scope, Color inherited) {
    if (const Value* value = scope.find(variable.name))
        return *value;
    if (variable.name == "color")
        return inherited;
    if (Definition* constant = variable.place.findConstant(variable.name))
        return valueOf(*constant);
    variable.place.fail(format("unknown name '{}'", variable.name));
}

Value::List evaluateOperands(const Expression& expression, const Scope& scope, Color inherited) {
    Value::List values;
    values.reserve(expression.operands.size());
    for (const Expression& operand : expression.operands)
        values.push_back(evaluate(operand, scope, inherited));
    return values;
}

// Operand 1 is the list, evaluated once without the new variable; operand 0 is evaluated once per
// item with it.
Value::List comprehend(const Expression& expression, const Scope& scope, Color inherited) {
    const Value list = evaluate(expression.operands[1], scope, inherited);
    Value::List values;
    for (const Value& item : list.items(expression.operands[1].place))
        values.push_back(evaluate(expression.operands[0], scope.with(expression.name, item), inherited));
    return values;
}

} // namespace

struct Scope::Binding {
    std::string_view name;
    Value value;
    std::shared_ptr<const Binding> outer;
};

// The binding keeps only a view of the name, so the characters must outlive the scope and its
// copies.
Scope Scope::with(std::string_view name, Value value) const {
    Scope inner;
    inner.innermost_ = std::make_shared<const Binding>(name, std::move(value), innermost_);
    return inner;
}

// Searches from the innermost binding outwards, so a newer variable hides an older one of the same
// name.
const Value* Scope::find(std::string_view name) const {
    for (const Binding* binding = innermost_.get(); binding; binding = binding->outer.get())
        if (binding->name == name)
            return &binding->value;
    return nullptr;
}

Value evaluate(const Expression& expression, const Scope& scope, Color inherited) {
    using enum Expression::Kind;
    switch (expression.kind) {
    case literal: return expression.value;
    case variable: return lookUp(expression, scope, inherited);
    case list: return evaluateOperands(expression, scope, inherited);
    case comprehension: return comprehend(expression, scope, inherited);
    case call: return expression.function(evaluateOperands(expression, scope, inherited), expression.place);
    case choice: break;
    }
    // Only the chosen operand is evaluated, so a fault in the other one stays unnoticed.
    const bool yes = evaluate(expression.operands[0], scope, inherited).as<bool>(expression.place);
    return evaluate(expression.operands[yes ? 1 : 2], scope, inherited);
}

} // namespace platform::model
