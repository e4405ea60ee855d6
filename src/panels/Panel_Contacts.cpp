/*
 * Shows the people the player can phone and starts a call or a deletion for the chosen one. fill()
 * rebuilds the rows from the scene's people and the saved contact ids, and a choice sets
 * choosedHumanObject, which the details, the call and the deletion read. A call is handed over by
 * setting hub().choosedHuman, and while that is set neither button goes beyond its sound. A
 * deletion ends in fill(), so no row is left for the destroyed person.
 */
#include "panels/Panel_Contacts.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ui/Text.h"
#include "world/Human.h"
#include "world/Likeness.h"

#include <algorithm>

namespace game {
namespace {

using namespace GlobalFunctions;

constexpr int kSympathyToAnswer = 6;
constexpr int kFriendshipToAnswer = 3;

// The tag brings its own leading space so that it can be appended straight to a name; a rapport
// without a tag adds nothing.
std::string tagOf(typeRapport rapport) {
    switch (rapport) {
    case typeRapport::friend_: return " " + colored(locText("(friend)"), "orange");
    case typeRapport::boss: return " " + colored(locText("(boss)"), "orange");
    case typeRapport::lover:
    case typeRapport::lover_: return " " + colored(locText("(lover)"), "red");
    case typeRapport::boyfriend: return " " + colored(locText("(boyfriend)"), "red");
    case typeRapport::girlfriend: return " " + colored(locText("(girlfriend)"), "red");
    default: return {};
    }
}

// Empty when the person picks up.
std::string refusalOf(const Human& person) {
    // The first reason that applies gives the text: being in the same building, then weak
    // feelings, then a date that is still awaited. Test mode lifts the first two, but not the
    // date.
    const bool samePlace = person.currentBuild_Data && isInside(person.currentBuild_Data->idBuild);
    // Only one of the two scores counts for a person. With hasPlayersSex() true, 3 friendship
    // points are enough whatever the sympathy; otherwise 5 sympathy points are too few, even with
    // 10 of friendship.
    const bool willing = person.hasPlayersSex() ? person.pointsFriend >= kFriendshipToAnswer
                                                : person.pointsSympathy >= kSympathyToAnswer;
    if (samePlace && !DefaultsData::testModeGame)
        return format("{} {} {}", locText("Call later."), person.nameHuman, locText("cannot answer yet."));
    if (!willing && !DefaultsData::testModeGame)
        return format("{} {}", person.nameHuman, locText("not answer the phone."));
    if (avatar().human_dating == &person && person.awaitsDate())
        return person.describeDate();
    return {};
}

} // namespace

void Panel_Contacts::fill() {
    // The details stay hidden and nothing is chosen if no contact passes the filter below.
    panel_InfoContact->setActive(false);
    contentContacts.clear();
    choosedHumanObject = nullptr;

    std::vector<Human*> people = sceneData().contactPeople();
    std::erase_if(people, [](const Human* person) { return !playerData().contacts.contains(person->id); });
    std::ranges::stable_sort(people, nameComesBefore, &Human::nameHuman);
    for (Human* person : people) {
        GameObject& row = contentContacts.addChoice(person->id, [this, contact = Ref<Human>(person)] {
            sounds().playClick();
            selectContactAction(*contact);
        });
        setText(row, "Name", person->nameHuman + tagOf(person->typeRapport));
        addLikeness(partOf(row, "Point"), person->object(), "Portrait");
        // Only the first row finds nothing chosen, because selectContactAction() sets the choice.
        // The list thus opens on its first name, without the click sound.
        if (!choosedHumanObject) {
            contentContacts.mark(&row);
            selectContactAction(*person);
        }
    }
}

void Panel_Contacts::selectContactAction(Human& person) {
    choosedHumanObject = person;
    fillInfoFromContact();
}

void Panel_Contacts::fillInfoFromContact() {
    const Human& person = *choosedHumanObject;
    panel_InfoContact->setActive(true);
    // Removes the likeness of the person shown before, so that only the new one stands here.
    positionContactObject->destroyChildren();
    addLikeness(*positionContactObject, person.object(), "ContactMenu");
    text_name->setText(person.nameHuman);
    text_countSympathy->setText(numberText(person.pointsSympathy));
    text_countFriendly->setText(numberText(person.pointsFriend));
}

void Panel_Contacts::callContactAction() {
    sounds().playDrop();
    // The window can still be touched while it slides away for a call.
    if (!choosedHumanObject || hub().choosedHuman)
        return;
    if (const std::string refusal = refusalOf(*choosedHumanObject); !refusal.empty())
        return showMessage(refusal);

    // The dialog's state is set before the hub gets the person, so a reader of choosedHuman finds
    // it at step 1 and marked as a mobile one.
    choosedHumanObject->stepDialog = 1;
    choosedHumanObject->statusDialog = statusDialog::none;
    choosedHumanObject->typeEventDialog = typeEventDialog::mobile;
    hub().choosedHuman = choosedHumanObject;
    closePanel();
}

void Panel_Contacts::deleteContactAction() {
    sounds().playClick();
    if (!choosedHumanObject || hub().choosedHuman)
        return;
    askYesNo(locText("Delete contact") + " " + choosedHumanObject->nameHuman,
             "This contact will be permanently deleted and you will no longer be able to contact him. Are you sure?",
             [this] { deleteChosen(); });
}

void Panel_Contacts::deleteChosen() {
    // The clock may have begun a date with this person while the question stood.
    if (!choosedHumanObject || hub().choosedHuman == choosedHumanObject)
        return;
    // The object is destroyed last, because the erasures still read the id from it. fill() then
    // drops the old choice and picks the first of the remaining contacts.
    choosedHumanObject->del_date();
    playerData().contacts.erase(choosedHumanObject->id);
    sceneData().dict_contacts.erase(choosedHumanObject->id);
    sceneData().dict_humans.erase(choosedHumanObject->id);
    choosedHumanObject->object().destroy();
    fill();
}

void Panel_Contacts::closePanel() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
