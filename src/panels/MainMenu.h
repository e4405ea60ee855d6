#pragma once

#include "data/Enums.h"
#include "panels/MenuPanel.h"

#include <array>

namespace platform {
class Canvas;
class InputField;
} // namespace platform

namespace game {

// The controller of the menu scene. It opens in character creation; "Begin" leaves the choices in the preferences and
// in `DefaultsData`, from which the district builds the new game.
class MainMenu final : public MenuPanel {
public:
    static constexpr int kSkinCount = 5;

    Ref<Canvas> canvasScaler;
    Ref<GameObject> panel_chooseHero;
    // Shown when the player has been sent here because the save could not be read, or finds no game to continue.
    Ref<GameObject> notice_saveUnreadable;
    Ref<Text> text_notice;
    // Offers the saved game above character creation.
    Ref<GameObject> group_savedGame;
    Ref<Text> gender_text;
    Ref<InputField> enteredName;
    Ref<Button> button_Begin;
    Ref<Button> button_Gender_Left;
    Ref<Button> button_Gender_Right;
    // The skin arrows stop at the first and the last skin.
    Ref<Button> button_Skin_Left;
    Ref<Button> button_Skin_Right;
    std::array<Ref<GameObject>, kSkinCount> focus_skin;
    Ref<GameObject> male_object;
    Ref<GameObject> female_object;

    void showPanel(Page page);
    void continueAction();
    void newGameAction();
    void yesNewGameAction();
    void closeEnterNameAction() { yesNewGameAction(); }
    void closeChooseHeroAction();

    void SetLevelSound();
    void closeSettingsAction();

    void choose_gender(sex chosen);
    // Skins are numbered from 1.
    void chooseSkinAction(int index);
    void skinLeftAction() { chooseSkinAction(indexSkin - 1); }
    void skinRightAction() { chooseSkinAction(indexSkin + 1); }
    void changeNameAction();
    void beginAction();

    void onCreate() override;
    void onStart() override;

private:
    GameObject& player_choosed() const { return gender == sex::male ? *male_object : *female_object; }
    void updateSkin();
    void loadScene();

    std::string skinId;
    std::string headId;
    int indexSkin = 1;
    sex gender = sex::male;
};

} // namespace game
