#pragma once

#include "platform/model/Source.h"

#include <vector>

namespace platform::model {

struct Token {
    enum class Kind { word, number, string, color, symbol, lineEnd, fileEnd };

    Kind kind = Kind::fileEnd;
    // Without a string's quotes or a colour's '#'.
    std::string_view text;
    Place place;
    // Tells the call `f(x)` from the two values `f (x)`.
    bool afterSpace = false;

    bool is(std::string_view spelling) const {
        return (kind == Kind::symbol || kind == Kind::word) && text == spelling;
    }
};

// The file's tokens, ending in `fileEnd`. Comments, and line ends inside brackets, are left out.
std::vector<Token> tokenize(const Source& source);

} // namespace platform::model
