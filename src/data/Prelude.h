#pragma once

#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Rounding.h"
#include "platform/base/Text.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// The game speaks the platform's vocabulary without its prefix.
namespace game {
using namespace platform;
}
