#pragma once

#include "scenes/people/Body.h"

namespace game {

inline constexpr int kFaceCount = 5;

// A head without hair: skull, ears, nose, and eyes, brows and a mouth that the face's bones move.
void sculptHead(Sculpt& sculpt, const Body& body, int face, int skin, Color hair);

} // namespace game
