#pragma once

#include "core/Panel.h"

namespace game {

// The game's one message box. Messages are typed out one after another; a finished one stays until the player closes
// it, unless it is a reply in a conversation or a line of the tutorial, which close by themselves. At the end of each
// reply the box takes the conversation's next step.
class Panel_Dialog final : public Panel {
public:
    // Queues a message, already translated. The title "Info" stands for the player's name. A text that a queued one
    // contains is dropped. With `hidePlayer_`, the avatar is hidden while the message shows.
    void updateTextInfo(const std::string& text_, const std::string& title_, bool hidePlayer_ = false);
    // Queues a line of the tutorial: it sets `modeTutorial`, and `dialogTimer` until the line has closed itself.
    void showTutorialLine(const std::string& text, const std::string& title);
    // Queues the reply of the person talked to. Once it is typed out, the conversation takes its next step; other
    // messages that arrive meanwhile do not move it on.
    void showReply(const std::string& text, const std::string& title);
    // A close in the middle of a message ends that message; the rest of the queue follows.
    void closePanel(bool hideTutorail);
    // Hides the box and forgets every message.
    void clear();

    Ref<Text> textInfo, titleInfo;
    // The box closes by itself when the current message is typed out.
    bool dialogTimer = false;
    // A line of the tutorial is shown.
    bool modeTutorial = false;
    // A message is being typed.
    bool printModeMessage = false;

private:
    struct Message {
        std::string text;
        std::string title;
        bool closesItself = false;
        bool hidesPlayer = false;
        bool isReply = false;
    };

    void enqueue(Message message);
    void showTextInfo();
    void setPlayerHidden(bool hidden);
    void timerPrintEffect();
    // Types one more character. False when the message has ended instead.
    bool timeCountPrintEffect();
    void finishMessage();
    void checkAndShowNextText();
    void hideTutorial(bool hideTutorail);
    void dialogAction();

    // Every message since the box was last idle, the current one included.
    std::vector<Message> list_textInfo;
    int currentIndexText = 0;
    int timeValuePrint = 0;
    // The ticks that the current message takes to type; 0 once it is closed.
    int length_ = 0;
    // The avatar is hidden for the current message.
    bool hidePlayer = false;
};

} // namespace game
