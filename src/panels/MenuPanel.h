#pragma once

#include "core/Panel.h"

namespace game {

// What the main menu and the pause menu share: a first page, the new-game question, the settings and the links.
class MenuPanel : public Panel {
public:
    enum class Page { first = 1, questionNewGame, chooseHero, settings };

    Ref<GameObject> panel_first;
    Ref<GameObject> panel_questionNewGame;
    Ref<GameObject> panel_settings;
    Ref<Slider> SliderSound;

    void noNewGameAction();
    void settingsAction();

    void writeEmailDeveloper();
    void writeReview();
    void otherGames();
    // As a mail link wants it: a blank is "%20".
    static std::string MyEscapeURL(std::string_view url);

protected:
    static bool gameWasBegun();

    void showPanel(Page page);
    void showStoredSoundLevel();
    void storeSoundLevel();
};

} // namespace game
