#pragma once

#include "core/Panel.h"

namespace game {

// The phone's contacts, by name. The chosen one is shown with their feelings for the player, and can be called or
// deleted.
class Panel_Contacts final : public Panel {
public:
    void fill();
    void callContactAction();
    void deleteContactAction();
    void closePanel();

    RowList contentContacts;
    Ref<GameObject> panel_InfoContact;
    // The parent of the chosen person's likeness.
    Ref<GameObject> positionContactObject;
    Ref<Text> text_name, text_countSympathy, text_countFriendly;

private:
    void selectContactAction(Human& person);
    void fillInfoFromContact();
    void deleteChosen();

    Ref<Human> choosedHumanObject;
};

} // namespace game
