// PENDING
#include "platform/animation/Skeleton.h"
// Returns an empty pose, unless an ordinary definition replaces it at linking.
[[gnu::weak]] std::span<const platform::Mat4> platform::Skeleton::pose() {
    return {};
}
