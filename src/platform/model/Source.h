#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::model {

struct Definition;

// The pieces and constants of one file or folder. A name that is not here is looked for in `outer`.
struct Namespace {
    // A null entry is a name that several files define.
    using Table = std::unordered_map<std::string_view, Definition*>;

    Table pieces;
    Table constants;
    const Namespace* outer = nullptr;
};

// One model file. Tokens and syntax refer to its text, so it outlives them and never moves.
struct Source {
    std::string name;
    std::string text;
    Namespace names;
};

// A place in a model file, counted from 1.
struct Place {
    const Source* source = nullptr;
    int line = 1;
    int column = 1;

    std::string text() const;
    // Throws ModelError.
    [[noreturn]] void fail(std::string_view fault) const;

    // What the name means at this place, or null.
    Definition* findPiece(std::string_view name) const;
    Definition* findConstant(std::string_view name) const;
};

} // namespace platform::model
