/*
 * Builds the pause menu as a hidden backdrop with the shared pages on it, all bound to one
 * Panel_PauseMenu.
 */
#include "scenes/menu/PauseScreen.h"

#include "core/GameUI.h"
#include "panels/Panel_PauseMenu.h"
#include "scenes/menu/MenuPages.h"

namespace game {

Widget addPauseMenu(Widget parent) {
    // Over the tutorial's hints too.
    Widget screen = parent.addBackdrop("panel_PauseMenu").hidden();
    screen.rect().onTop = true;
    // Attached before the pages, whose handlers and page references need it.
    auto& menu = screen.attach<Panel_PauseMenu>();

    Widget first = addMenuPage(screen, "panel_first");
    menu.panel_first = first;
    first.addHeader("Menu", call(menu, &Panel_PauseMenu::closePanel));
    first.addButton("button_Resume", "Back to the game", Role::confirm, call(menu, &Panel_PauseMenu::closePanel))
        .icon("play");
    // Leaves through gameUI() directly, while the header's close button and "Back to the game"
    // both call closePanel.
    first.addButton("button_MainMenu", "Save and exit", Role::quiet, [] { gameUI().exitInMainMenu(); })
        .icon("exit-to-app");
    addMenuEntries(first, menu, call(menu, &Panel_PauseMenu::newGameAction));
    addQuestionPage(screen, menu, call(menu, &Panel_PauseMenu::yesNewGameAction));
    addSettingsPage(screen, menu, call(menu, &Panel_PauseMenu::SetLevelSound),
                    call(menu, &Panel_PauseMenu::closeSettingsAction));
    return screen;
}

} // namespace game
