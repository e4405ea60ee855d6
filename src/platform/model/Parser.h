#pragma once

#include "platform/model/Syntax.h"

namespace platform::model {

// The file's definitions, not yet linked: every statement that is not a keyword is taken for a piece.
std::vector<Definition> parse(const Source& source);

// Reads `a=1 b="two"`.
std::vector<Argument> parseArguments(const Source& source);

} // namespace platform::model
