#pragma once

namespace game {

class TutorialManager;

// Gives the tutorial its rings, bubble and arrow, and the names of the elements that its hints wait for.
void equipTutorial(TutorialManager& tutorial);

} // namespace game
