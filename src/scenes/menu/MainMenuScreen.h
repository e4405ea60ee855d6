#pragma once

namespace game {

class MainMenu;

// The main menu's canvas with all its pages. The two previews are left for the caller to wire.
MainMenu& createMainMenu();

} // namespace game
