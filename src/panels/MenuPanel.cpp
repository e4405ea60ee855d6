/*
 * Shared actions of the menus: switching pages, opening links and keeping the sound level. Each
 * button action plays its click first, then does its work.
 */
#include "panels/MenuPanel.h"

#include "core/SoundManager.h"
#include "data/DefaultsData.h"
#include "platform/storage/Preferences.h"
#include "platform/system/System.h"
#include "platform/ui/Slider.h"

namespace game {

void MenuPanel::noNewGameAction() {
    sounds().playClick();
    showPanel(Page::first);
}

void MenuPanel::settingsAction() {
    sounds().playClick();
    showPanel(Page::settings);
}

void MenuPanel::writeEmailDeveloper() {
    sounds().playClick();
    const std::string body = format("Hello. My feedback of the game:\n\n\n\n\nVersion {0}\nDevice {1}",
                                    System::applicationVersion(), System::deviceName());
    // Subject and body are escaped separately, so that blanks, line breaks or signs such as "&" in
    // them cannot break up the link.
    System::openUrl(format("mailto:{0}?subject={1}&body={2}", DefaultsData::supportAddress,
                           MyEscapeURL("Game: Vessandrix"), MyEscapeURL(body)));
}

void MenuPanel::writeReview() {
    sounds().playClick();
    System::openUrl(DefaultsData::link_storePage);
}

void MenuPanel::otherGames() {
    sounds().playClick();
    System::openUrl(DefaultsData::link_otherGames);
}

std::string MenuPanel::MyEscapeURL(std::string_view url) {
    return replaceAll(System::escapeUrl(url), "+", "%20");
}

bool MenuPanel::gameWasBegun() {
    return Preferences::getInt("firstLaunch") == 1;
}

// Not virtual: noNewGameAction and settingsAction call this version even on a derived menu, so
// pages known only to that menu keep their state.
void MenuPanel::showPanel(Page page) {
    panel_first->setActive(page == Page::first);
    panel_questionNewGame->setActive(page == Page::questionNewGame);
    panel_settings->setActive(page == Page::settings);
}

void MenuPanel::showStoredSoundLevel() {
    // Reads the same key that storeSoundLevel writes; the two must stay in step.
    SliderSound->setValue(Preferences::getFloat("soundLevel"));
}

void MenuPanel::storeSoundLevel() {
    Preferences::setFloat("soundLevel", SliderSound->value());
    Preferences::save();
}

} // namespace game
