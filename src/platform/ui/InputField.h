#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <string>

namespace platform {

class Text;

// One line of plain text that the player types. A tap gives it the focus; a tap elsewhere, Return or Escape takes it.
class InputField : public Control {
public:
    // Children: the one shows what is typed, the other shows while nothing is.
    Ref<Text> label;
    Ref<Text> placeholder;
    // Drawn over the field while it has the focus.
    Sprite focusMark;

    // In characters; 0 is no limit.
    int maxLength = 0;
    // When the player has changed the text; not after `setText`.
    std::function<void()> onChanged;
    // When it loses the focus.
    std::function<void()> onEndEdit;

    std::string text() const;
    void setText(std::string_view text);
    // 0 for an empty field. Nothing for any text but digits, for a number beyond 32 bits, and for a full field, which
    // may have lost the end of what was typed.
    std::optional<unsigned> wholeNumber() const;

    // The field that has the focus, or null.
    static InputField* focused();
    static void dropFocus();
    void focus();
    // How many characters stand before the caret.
    int caret() const { return caret_; }

    void type(std::string_view text);
    // An editing key, by its SDL name.
    void pressKey(std::string_view key);

    void release(const PointerEvent& event) override;
    void onDisable() override;
    void join(LayoutNode& node) override;

private:
    bool full() const { return maxLength > 0 && int(characters_.size()) >= maxLength; }
    void show();
    void edited();

    std::u32string characters_;
    int caret_ = 0;
};

} // namespace platform
