#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

// PENDING
class TaskManager final : public Component {};

} // namespace game
