#pragma once

#include "platform/model/Syntax.h"

namespace platform::model {

// The built-in function or operator of that name; indexing is "[]". An unknown name or a wrong count is a fault.
Expression::Function findFunction(std::string_view name, std::size_t argumentCount, const Place& place);

// The most items in a range, and the most turns of a loop.
inline constexpr int kLongestRange = 10000;

} // namespace platform::model
