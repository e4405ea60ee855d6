#pragma once

namespace game {

// Returns the game's static state to that of a fresh process, defines the three scenes and loads the start-up scene.
// The engine must be running.
void startGame();

} // namespace game
