#pragma once

#include "data/Prelude.h"
#include "platform/render/Texture.h"

namespace game {

// Towers against a sunset, on a rounded square.
Texture windowIcon();

} // namespace game
