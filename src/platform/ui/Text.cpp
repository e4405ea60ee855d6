/*
 * Keeps a string and a style, and shapes them into a block only when one is asked for. Changing
 * the string drops the block.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextBlock.h"

namespace platform {

const std::string& Text::text() const {
    // The translator is cleared as it is taken, so it runs once and its result replaces the key.
    if (translator_)
        text_ = std::exchange(translator_, nullptr)(text_);
    return text_;
}

void Text::setText(std::string text) {
    // While a translation is pending, text_ holds the key, so even an equal text must replace it.
    if (std::exchange(translator_, nullptr) || text != text_) {
        text_ = std::move(text);
        block_.reset();
    }
}

void Text::setTranslated(std::string key, Translator translator) {
    text_ = std::move(key);
    translator_ = translator;
    block_.reset();
}

std::string Text::shownText() const {
    std::string shown;
    for (const char32_t code : block().characters().substr(0, revealed < 0 ? std::u32string::npos : revealed))
        shown += RichText::toUtf8(code);
    return shown;
}

TextBlock& Text::block() const {
    // The style is a public field that can change unannounced, so it is compared on each call.
    if (!block_ || block_->style() != style)
        block_ = std::make_shared<TextBlock>(text(), style);
    return *block_;
}

void Text::join(LayoutNode& node) {
    node.text = this;
}

} // namespace platform
