#pragma once

#include "scenes/kit/Widget.h"

// The pages that the main menu and the pause menu share. Each is a hidden panel at its parent's centre.
namespace game {

class MenuPanel;

Widget addMenuPage(Widget parent, std::string name);

// New game, settings and the links, below whatever the page has already.
void addMenuEntries(Widget page, MenuPanel& menu, Handler onNewGame);
void addQuestionPage(Widget parent, MenuPanel& menu, Handler onYes);
void addSettingsPage(Widget parent, MenuPanel& menu, Handler onSoundMoved, Handler onClose);

} // namespace game
