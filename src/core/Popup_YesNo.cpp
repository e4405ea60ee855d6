/*
 * Holds one pending answer at a time: ask() stores it, and a yes or a no uses it up, so it runs at
 * most once.
 */
#include "core/Popup_YesNo.h"

#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "platform/ui/Text.h"

#include <utility>

namespace game {

using namespace GlobalFunctions;

void Popup_YesNo::ask(const std::string& title, const std::string& text, std::function<void()> onYes) {
    show();
    titleInfo->setText(locText(title));
    textInfo->setText(locText(text));
    onYes_ = std::move(onYes);
}

void Popup_YesNo::yesAction() {
    sounds().playClick();
    // Hidden before the answer runs, so that a question asked by the answer stays on show.
    hide();
    // The answer may ask the next question.
    if (const auto onYes = std::exchange(onYes_, nullptr))
        onYes();
}

void Popup_YesNo::noAction() {
    sounds().playClick();
    hide();
    onYes_ = nullptr;
}

} // namespace game
