#pragma once

#include "platform/scene/Component.h"

namespace platform {

struct LayoutNode;

// The base of the interface's components. Layout is worked out afresh whenever the interface is drawn, touched or
// inspected, so their public fields may be changed at any time, and a frame in which nobody asks costs nothing.
class Element : public Component {
public:
    // Enters this component into the node that stands for its object.
    virtual void join(LayoutNode& node) = 0;
};

} // namespace platform
