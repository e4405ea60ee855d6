#pragma once

#include "platform/model/Attributes.h"
#include "platform/render/Mesh.h"

namespace platform::model {

// Where a shape goes and how it looks: what the common attributes of all the statements around it add up to.
struct Placement {
    Mat4 matrix{1};

    Color color = Color::hex(0xCCCCCC);
    std::optional<Color> gradient;
    float vary = 0;
    Finish finish = Finish::matte;
    bool smooth = false;
    bool twoSided = false;

    // This placement, with the common attributes of a statement inside it.
    Placement within(Attributes& attributes) const;
};

} // namespace platform::model
