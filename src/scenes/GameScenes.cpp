#include "scenes/GameScenes.h"

namespace game {

void startGame() {} // PENDING

} // namespace game
