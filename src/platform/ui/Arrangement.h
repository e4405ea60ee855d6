#pragma once

#include "platform/ui/Layout.h"

namespace platform {

// Gives every descendant of `nodes[root]`, whose own size is set, its size and its corner.
void arrange(std::vector<LayoutNode>& nodes, int root);

} // namespace platform
