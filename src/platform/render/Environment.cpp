/*
 * Hands out one shared, mutable set of light and air, built on first use.
 */
#include "platform/render/Environment.h"

namespace platform {

Environment& environment() {
    static Environment current;
    return current;
}

} // namespace platform
