/*
 * Holds a field's text as characters with a caret between 0 and their count, and edits it from
 * typed text and named keys. At most one field has the focus, kept in `focusedField`. Typing and
 * deleting go through `edited`, which refreshes the label and placeholder before it runs
 * `onChanged`; `setText` only refreshes them.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

#include <charconv>

namespace platform {
namespace {

Ref<InputField> focusedField;

bool isControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

std::string InputField::text() const {
    std::string result;
    for (const char32_t code : characters_)
        result += RichText::toUtf8(code);
    return result;
}

void InputField::setText(std::string_view text) {
    characters_.clear();
    for (const RichText::Character& character : RichText::parse(text, false))
        characters_ += character.code;
    caret_ = int(characters_.size());
    show();
}

std::optional<unsigned> InputField::wholeNumber() const {
    const std::string typed = text();
    const char* const last = typed.data() + typed.size();
    unsigned number = 0;
    const auto [end, error] = std::from_chars(typed.data(), last, number);
    // Empty text counts as 0. "12a" stops the parser early, and a number too big for `unsigned`
    // sets the error; both give nothing, as does a full field.
    if (!typed.empty() && (error != std::errc() || end != last || full()))
        return std::nullopt;
    return number;
}

InputField* InputField::focused() {
    return focusedField;
}

void InputField::dropFocus() {
    // The focus is cleared before the handler runs, so `onEndEdit` sees no focused field and may
    // focus another.
    const InputField* field = std::exchange(focusedField, nullptr);
    if (field && field->onEndEdit)
        field->onEndEdit();
}

void InputField::focus() {
    // Focusing the same field again only moves the caret to the end, without ending the edit.
    if (focused() != this)
        dropFocus();
    focusedField = this;
    caret_ = int(characters_.size());
}

void InputField::type(std::string_view text) {
    const std::size_t before = characters_.size();
    for (const RichText::Character& character : RichText::parse(text, false)) {
        const char32_t code = character.code;
        if (!isControlCharacter(code) && !full())
            characters_.insert(caret_++, 1, code);
    }
    // Comparing lengths after the loop gives one `onChanged` for a whole paste, and none if every
    // character was refused.
    if (characters_.size() != before)
        edited();
}

void InputField::pressKey(std::string_view key) {
    const int length = int(characters_.size());
    if ((key == "Backspace" && caret_ > 0) || (key == "Delete" && caret_ < length)) {
        // Backspace steps back first, so both keys erase at the caret: in "abc" with the caret at
        // 2, Backspace moves it to 1 and removes "b", while Delete removes "c".
        caret_ -= key == "Backspace";
        characters_.erase(caret_, 1);
        edited();
    } else if (key == "Left" || key == "Right") {
        caret_ = std::clamp(caret_ + (key == "Left" ? -1 : 1), 0, length);
    } else if (key == "Home" || key == "End") {
        caret_ = key == "Home" ? 0 : length;
    } else if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
        dropFocus();
    }
}

void InputField::release(const PointerEvent& event) {
    if (event.inside())
        focus();
}

void InputField::onDisable() {
    // Losing the focus this way does not run `onEndEdit`.
    if (focused() == this)
        focusedField = nullptr;
}

void InputField::join(LayoutNode& node) {
    Control::join(node);
    node.field = this;
}

void InputField::show() {
    if (label)
        label->setText(text());
    if (placeholder)
        placeholder->object().setActive(characters_.empty());
}

void InputField::edited() {
    show();
    if (onChanged)
        onChanged();
}

} // namespace platform
