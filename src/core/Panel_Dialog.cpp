/*
 * Shows messages one after another with a typing effect and drives conversations and the tutorial
 * when they end. `enqueue` adds to a queue, `showTextInfo` starts the current entry, and
 * `timerPrintEffect` ticks until `finishMessage` closes or completes it and moves to the next.
 * Shown messages stay in the list, with `currentIndexText` marking the current one, until the last
 * is done. A finished reply also advances the talk with the chosen person through `dialogAction`.
 */
#include "core/Panel_Dialog.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/PlayerData.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "world/Human.h"

#include <algorithm>

namespace game {

using namespace GlobalFunctions;

namespace {

constexpr double kTickSeconds = 0.02;
constexpr int kTicksBeforeTyping = 5;
// Blanks are typed like letters, so 29 of them hold the finished text for about 0.58 seconds.
constexpr int kTrailingBlanks = 29;

constexpr int kStepsPerRhetoricPoint = 15;
constexpr int kLikingForRhetoricPoint = 9;
constexpr float kContactMessageDelay = 1;
constexpr float kDateMessageDelay = 3;

bool someoneIsSpeaking() {
    return gameUI().panel_CharactersDialog->activeSelf() || gameUI().panel_CharacterTutorial->activeSelf();
}

// A step number without a task gives false, so asking about the step after the last one is fine.
bool endsOnItsText(int stepNumber) {
    const auto step = hub().tutorialManager->getTask(stepNumber);
    return step && step->cond_endText;
}

ClosingMessage takeContact(Human& person) {
    avatar().save_Contacts(person);
    sceneData().addContacts(&person);
    // Friendship or sympathy above 9 earns the point; having both still earns one.
    if (person.pointsFriend > kLikingForRhetoricPoint || person.pointsSympathy > kLikingForRhetoricPoint)
        avatar().updateParametr("points_rhetoric", 1);
    return {kContactMessageDelay, person.nameHuman + " " + locText("is saved in contacts."), locText("Contacts")};
}

void endConversation(Human& person) {
    ClosingMessage closing;
    if (person.statusDialog == statusDialog::contacts)
        closing = takeContact(person);
    // Checked second, so when a contact is taken and a date is awaited, the date's message
    // replaces the contact's.
    if (person.awaitsDate())
        closing = {kDateMessageDelay, person.describeDate(), locText("Schedule")};
    gameUI().finishDialogUI(closing, true);
}

void continueConversation(Human& person) {
    if (person.typeEventDialog != typeEventDialog::mobile)
        person.mode = modeHuman::waitTalking;
    // The step is counted first, so the point comes at steps 15, 30 and so on.
    if (++person.stepDialog % kStepsPerRhetoricPoint == 0)
        avatar().updateParametr("points_rhetoric", 1);
    person.getDialog();
    gameUI().offerAnswers();
    gameUI().start_dialog_timer();
}

} // namespace

void Panel_Dialog::updateTextInfo(const std::string& text_, const std::string& title_, bool hidePlayer_) {
    enqueue({text_, title_, someoneIsSpeaking(), hidePlayer_});
}

void Panel_Dialog::showTutorialLine(const std::string& text, const std::string& title) {
    modeTutorial = true;
    enqueue({text, title, true});
}

void Panel_Dialog::showReply(const std::string& text, const std::string& title) {
    enqueue({.text = text, .title = title, .closesItself = someoneIsSpeaking(), .isReply = true});
}

void Panel_Dialog::enqueue(Message message) {
    // A reply is never dropped: the conversation waits for it.
    const auto alreadySays = [&](const Message& queued) { return contains(queued.text, message.text); };
    // The test looks for the new text inside queued ones: "Hello" is dropped while "Hello there"
    // is in the list, even if that was already shown.
    if (message.text.empty() || (!message.isReply && std::ranges::any_of(list_textInfo, alreadySays)))
        return;
    if (message.title == "Info" && hasAvatar())
        message.title = RichText::escape(playerData().namePlayer);
    message.text.append(kTrailingBlanks, ' ');
    dialogTimer = dialogTimer || message.closesItself;

    const bool idle = list_textInfo.empty();
    list_textInfo.push_back(std::move(message));
    // Only an idle queue is started here. While a message is running, a new one waits for
    // `checkAndShowNextText`; starting it now would disturb the text being typed.
    if (idle)
        showTextInfo();
}

void Panel_Dialog::showTextInfo() {
    const auto current = list_textInfo.begin() + currentIndexText;
    // One self-closing message among those still waiting makes the current one close itself too,
    // so it cannot hold up the queue.
    dialogTimer = someoneIsSpeaking() || std::any_of(current, list_textInfo.end(), std::mem_fn(&Message::closesItself));
    // The length is taken with the trailing blanks, although they are cut from the text shown;
    // this is what creates the pause.
    length_ = RichText::visibleLength(current->text);
    // The trailing blanks are a pause, and take no room.
    textInfo->setText(current->text.substr(0, current->text.find_last_not_of(" \n") + 1));
    textInfo->revealed = 0;
    titleInfo->setText(current->title);
    printModeMessage = true;
    timeValuePrint = 0;
    setPlayerHidden(current->hidesPlayer);
    show();
    timerPrintEffect();
}

void Panel_Dialog::setPlayerHidden(bool hidden) {
    // The avatar is touched only when the flag changes, so repeated calls do not switch it on or
    // off again.
    if (std::exchange(hidePlayer, hidden) != hidden && hasAvatar())
        avatar().object().setActive(!hidden);
}

void Panel_Dialog::timerPrintEffect() {
    if (timeCountPrintEffect())
        callLater(kTickSeconds, &Panel_Dialog::timerPrintEffect);
}

bool Panel_Dialog::timeCountPrintEffect() {
    // The index starts at -5, so nothing is revealed in the first five ticks. With a length of 69,
    // the 75th tick reaches index 69 and ends the message.
    const int index = timeValuePrint++ - kTicksBeforeTyping;
    if (index >= length_) {
        finishMessage();
        return false;
    }
    textInfo->revealed = std::max(index + 1, 0);
    return true;
}

void Panel_Dialog::finishMessage() {
    // A message that does not close itself stays open after typing, until something else closes
    // it.
    if (dialogTimer && shown())
        closePanel(false);
    printModeMessage = false;
    dialogTimer = false;
    // The index is checked again because closing the panel can run the tutorial, and the queue may
    // have changed by then.
    if (currentIndexText < std::ssize(list_textInfo) && list_textInfo[currentIndexText].isReply)
        dialogAction();
    // The finished entry is still in the list until now, so a line queued by the tutorial or the
    // conversation was only appended, and is started here.
    checkAndShowNextText();
}

void Panel_Dialog::checkAndShowNextText() {
    if (++currentIndexText < std::ssize(list_textInfo)) {
        showTextInfo();
    } else {
        list_textInfo.clear();
        currentIndexText = 0;
    }
}

void Panel_Dialog::closePanel(bool hideTutorail) {
    sounds().playClick();
    setPlayerHidden(false);
    hide();
    // With a length of 0 a pending tick finishes the message instead of typing on in a hidden
    // panel.
    length_ = 0;
    // Last, because the tutorial may answer with its next line.
    hideTutorial(hideTutorail);
}

// Drops everything without a click sound, a tutorial check or an answer to a waiting reply. The
// pending tick is cancelled so that it cannot run on the emptied queue.
void Panel_Dialog::clear() {
    cancelCalls(&Panel_Dialog::timerPrintEffect);
    list_textInfo.clear();
    currentIndexText = 0;
    printModeMessage = dialogTimer = modeTutorial = false;
    setPlayerHidden(false);
    hide();
}

void Panel_Dialog::hideTutorial(bool hideTutorail) {
    if (!hasAvatar())
        return;
    // The number is read before `checkTutorial`, which may move the tutorial on; the line after
    // next is judged from this step plus one.
    const int step = playerData().task_tutorial_number;
    if (!modeTutorial || !endsOnItsText(step)) {
        modeTutorial = false;
        return;
    }
    textInfo->revealed = 0;
    hub().tutorialManager->checkTutorial();
    modeTutorial = !hideTutorail && endsOnItsText(step + 1);
}

void Panel_Dialog::dialogAction() {
    Human* person = hub().choosedHuman;
    // A reply moves the conversation on only at the dialog place with a person chosen; otherwise
    // the call does nothing.
    if (!person || !hasAvatar() || hub().type_place != TypePlace::dialog)
        return;
    if (person->statusDialog == statusDialog::contacts || person->statusDialog == statusDialog::end)
        endConversation(*person);
    else
        continueConversation(*person);
    if (shown())
        closePanel(false);
}

} // namespace game
