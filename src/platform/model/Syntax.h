#pragma once

#include "platform/model/Value.h"

#include <optional>

namespace platform::model {

struct Shape;

struct Expression {
    enum class Kind {
        literal,
        variable,
        list,
        // `[operands[0] for name in operands[1]]`
        comprehension,
        // A function or an operator.
        call,
        // `operands[0] ? operands[1] : operands[2]`, which also serves for `&&` and `||`.
        choice,
    };
    using Function = Value (*)(std::span<const Value> arguments, const Place& place);

    Kind kind = Kind::literal;
    Place place;
    Value value{};
    std::string_view name{};
    Function function = nullptr;
    std::vector<Expression> operands{};
};

// `name=value`, or a value alone.
struct Argument {
    std::string_view name;
    Place place;
    Expression value;
};

// What running some statements may lead to, not counting the insides of their nodes. A pass skips what is of no use to
// it.
struct Effects {
    bool shapes = false;
    bool nodes = false;
    // Whatever the body given to the enclosing piece leads to.
    bool children = false;

    void include(Effects other) {
        shapes |= other.shapes;
        nodes |= other.nodes;
        children |= other.children;
    }
};

struct Statement;

struct Block {
    std::vector<Statement> statements;
    Effects effects;
};

struct Statement {
    enum class Kind { let, condition, loop, group, mirror, repeat, node, children, loft, ring, shape, piece };

    Kind kind = Kind::group;
    Place place;
    // The statement's first word; for `let` and `for`, the variable.
    std::string_view name;
    std::string_view indexName;
    // For `let`, `if` and `for`, just their one value.
    std::vector<Argument> arguments;
    Block body;
    Block otherwise;

    // Set by linking.
    const Shape* shape = nullptr;
    const Definition* piece = nullptr;
    Effects effects;
};

struct Parameter {
    std::string_view name;
    std::optional<Expression> fallback;
};

// What stands at the top of a file.
struct Definition {
    enum class Kind { model, piece, constant };
    enum class Progress { untouched, begun, done };

    Kind kind = Kind::model;
    Place place;
    std::string_view name;
    std::vector<Parameter> parameters;
    // One group, with the definition's attributes and body.
    Block body;
    // A constant's expression, and its value once that has been asked for.
    Expression expression;
    Value value;
    // Of linking the body, or of evaluating the constant.
    Progress progress = Progress::untouched;
};

} // namespace platform::model
