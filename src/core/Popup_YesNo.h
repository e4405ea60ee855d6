#pragma once

#include "core/Panel.h"

#include <functional>

namespace game {

// The game's one question with a yes and a no.
class Popup_YesNo final : public Panel {
public:
    // Shows the question, translating its title and text. A yes clicks, hides the popup and runs `onYes`.
    void ask(const std::string& title, const std::string& text, std::function<void()> onYes);
    void yesAction();
    void noAction();
    void closeAction() { noAction(); }

    Ref<Text> titleInfo, textInfo;

private:
    std::function<void()> onYes_;
};

} // namespace game
