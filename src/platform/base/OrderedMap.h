#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace platform {

// A table that keeps its entries in the order of insertion. Iteration gives constant pairs: change a value through
// `at`, `operator[]` or the iterator's `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

} // namespace platform
