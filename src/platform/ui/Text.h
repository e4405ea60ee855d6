#pragma once

#include "platform/base/Color.h"
#include "platform/ui/Element.h"
#include "platform/ui/Geometry.h"

#include <string>

namespace platform {

class TextBlock;

enum class FontWeight { medium, semiBold, bold, extraBold };

// How a text is set. A text that is too large for its rectangle wraps, then shrinks, then ends in an ellipsis. It
// wraps between words, but never just before a number.
struct TextStyle {
    float size = 22;
    FontWeight weight = FontWeight::medium;
    Color color;
    Align horizontal = Align::start;
    Align vertical = Align::center;
    // 0 is any number.
    int maxLines = 0;
    // The share of `size` down to which it may shrink.
    float minScale = 0.7f;
    // Whether tags are read (see RichText.h).
    bool rich = true;
    // A dark edge below the letters, for text that stands on the world.
    bool shadow = false;
    // All digits are equally wide, so that a running number stands still.
    bool evenDigits = false;

    bool operator==(const TextStyle&) const = default;
};

// Shows a text in its object's rectangle. A fitted rectangle takes the text's size.
class Text : public Element {
public:
    using Translator = std::string (*)(const std::string& key);

    explicit Text(TextStyle style = {}) : style(style) {}

    TextStyle style;
    // Only that many visible characters are drawn, each where it stands in the whole text. Negative means all.
    int revealed = -1;

    const std::string& text() const;
    void setText(std::string text);
    // Until `setText`, the text is what `translator` makes of `key` when it is first needed.
    void setTranslated(std::string key, Translator translator);
    float fontSize() const { return style.size; }
    // Without tags, and as far as it is revealed.
    std::string shownText() const;

    // The text, shaped.
    TextBlock& block() const;
    void join(LayoutNode& node) override;

private:
    mutable std::string text_;
    mutable Translator translator_ = nullptr;
    mutable std::shared_ptr<TextBlock> block_;
};

} // namespace platform
