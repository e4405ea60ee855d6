/*
 * Runs the statements of a block, carrying down what they can see (`Surroundings`) and where they
 * stand (`Placement`). `run` skips what can't lead to the wanted effect and hands the rest to
 * `runStatement`, which runs nested blocks through `run` again and leaves shapes, lofts, rings and
 * nodes to `make`. It relies on the effects and piece pointers already being filled in on the
 * statements. Surroundings are extended as copies, so a variable set in an inner block is gone
 * when that block ends.
 */
#include "platform/model/Interpreter.h"

#include "platform/base/Text.h"
#include "platform/model/Functions.h"

namespace platform::model {
namespace {

using Kind = Statement::Kind;
using Surroundings = Interpreter::Surroundings;

// The 65th piece open at one time fails, which stops endless recursion before the stack runs out.
constexpr int kDeepestPiece = 64;

Surroundings with(const Surroundings& outer, std::string_view name, Value value) {
    return {outer.scope.with(name, std::move(value)), outer.children};
}

// For statements whose first argument is their value; there must be at least one. `color` reads as
// the colour of the placement.
Value valueOf(const Statement& statement, const Surroundings& surroundings, const Placement& placement) {
    return evaluate(statement.arguments.front().value, surroundings.scope, placement.color);
}

} // namespace

// A body handed to a piece may itself contain `children`, meaning those of the piece around the
// call. It is therefore resolved in the surroundings it was written in, not in these.
Effects Surroundings::resolve(Effects effects) const {
    if (effects.children && children)
        effects.include(children->surroundings.resolve(children->block->effects));
    return effects;
}

// Starts from an empty scope, so a piece can't see its caller's variables. Parameters are bound in
// their declared order, and a default can use the ones before it: if height defaults to twice the
// width, a width of 3 makes it 6.
Scope Interpreter::bindParameters(const Definition& definition, Attributes& attributes, Color inherited) {
    Scope scope;
    for (const Parameter& parameter : definition.parameters) {
        attributes.nameNext(parameter.name);
        const auto* given = parameter.fallback ? attributes.take(parameter.name) : &attributes.need(parameter.name);
        scope = scope.with(parameter.name, given ? given->value : evaluate(*parameter.fallback, scope, inherited));
    }
    return scope;
}

void Interpreter::run(const Block& block, Surroundings surroundings, const Placement& placement) {
    if (!(surroundings.resolve(block.effects).*wanted_))
        return;
    // A `let` runs whatever its effects, because later statements may need its variable. It
    // replaces this call's own copy of the surroundings.
    for (const Statement& statement : block.statements) {
        if (statement.kind == Kind::let)
            surroundings = with(surroundings, statement.name, valueOf(statement, surroundings, placement));
        else if (surroundings.resolve(statement.effects).*wanted_)
            runStatement(statement, surroundings, placement);
    }
}

void Interpreter::runStatement(const Statement& statement, const Surroundings& surroundings,
                               const Placement& placement) {
    // Conditions and loops return before `Attributes` is made, since their argument is a plain
    // value to evaluate.
    if (statement.kind == Kind::condition) {
        const bool yes = valueOf(statement, surroundings, placement).as<bool>(statement.arguments.front().place);
        return run(yes ? statement.body : statement.otherwise, surroundings, placement);
    }
    if (statement.kind == Kind::loop)
        return runLoop(statement, surroundings, placement);

    Attributes attributes(statement, surroundings.scope, placement.color);
    switch (statement.kind) {
    case Kind::group: run(statement.body, surroundings, placement.within(attributes)); break;
    case Kind::mirror: runMirror(statement, attributes, surroundings, placement); break;
    case Kind::repeat: runRepeat(statement, attributes, surroundings, placement); break;
    case Kind::piece: runPiece(statement, attributes, surroundings, placement); break;
    case Kind::children:
        // The inner placement is worked out even if no body was given, so that the attributes are
        // read before leftovers are rejected. The body runs with the variables of the place where
        // it was written.
        if (const Placement inner = placement.within(attributes); surroundings.children)
            run(*surroundings.children->block, surroundings.children->surroundings, inner);
        break;
    default: make(statement, attributes, surroundings, placement);
    }
    // Has to come after the statement has run, as the cases above take their attributes while
    // running.
    attributes.rejectLeftovers();
}

void Interpreter::runLoop(const Statement& loop, const Surroundings& surroundings, const Placement& placement) {
    const Value list = valueOf(loop, surroundings, placement);
    int index = 0;
    for (const Value& item : list.items(loop.arguments.front().place)) {
        const Surroundings inner = with(surroundings, loop.name, item);
        // The index counts from 0 and is bound inside the item's variable, so it would hide an
        // item of the same name.
        run(loop.body, loop.indexName.empty() ? inner : with(inner, loop.indexName, index++), placement);
    }
}

void Interpreter::runMirror(const Statement& mirror, Attributes& attributes, const Surroundings& surroundings,
                            const Placement& placement) {
    attributes.nameNext("axis");
    const int axis = attributes.axis(0);
    Placement inner = placement.within(attributes);
    run(mirror.body, with(surroundings, "side", 1), inner);

    Mat4 reflection(1);
    reflection[axis][axis] = -1;
    // Multiplying from the right flips the body in its own space, before the placement applies: on
    // axis 0, a point at x = 2 lands at x = -2 there. The first run must be over by now, as
    // `inner` is reused.
    inner.matrix *= reflection;
    run(mirror.body, with(surroundings, "side", -1), inner);
}

void Interpreter::runRepeat(const Statement& repeat, Attributes& attributes, const Surroundings& surroundings,
                            const Placement& placement) {
    attributes.nameNext("count");
    const int count = attributes.need<int>("count");
    if (count > kLongestRange)
        repeat.place.fail("too many turns");
    const Vec3 step = attributes.get("step", kZero);
    const Vec3 turn = attributes.get("turn", kZero);
    // Centres the row around its own origin: a count of 4 starts at -1.5 and goes on with -0.5,
    // 0.5 and 1.5. The variable `i` still counts from 0. A count of zero or less runs nothing.
    const float first = attributes.get("centered", false) ? float(1 - count) / 2 : 0;
    const Placement row = placement.within(attributes);

    for (int i = 0; i < count; ++i) {
        const float steps = first + float(i);
        // Each turn starts afresh from `row` and scales the whole step and turn, so nothing builds
        // up from one turn to the next.
        Placement inner = row;
        inner.matrix *= composeMatrix(step * steps, fromEuler(turn * steps), kOne);
        run(repeat.body, with(surroundings, "i", i), inner);
    }
}

void Interpreter::runPiece(const Statement& call, Attributes& attributes, const Surroundings& surroundings,
                           const Placement& placement) {
    if (++depth_ > kDeepestPiece)
        call.place.fail(format("'{}' uses itself without end", call.name));
    // Parameters come out of the attributes first; the placement below works with what is left.
    Surroundings inner{bindParameters(*call.piece, attributes, placement.color), nullptr};
    // The closure points to the call's body, which must outlive it, and copies the caller's
    // surroundings. Without a body the pointer stays null, and `children` in the piece does
    // nothing.
    if (!call.body.statements.empty())
        inner.children = std::make_shared<const Closure>(&call.body, surroundings);
    run(call.piece->body, std::move(inner), placement.within(attributes));
    --depth_;
}

} // namespace platform::model
