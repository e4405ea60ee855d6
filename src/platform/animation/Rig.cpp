/*
 * Looks bones up by exact name with a linear search; the first match wins.
 */
#include "platform/animation/Rig.h"

#include <algorithm>

namespace platform {

int Rig::find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

} // namespace platform
