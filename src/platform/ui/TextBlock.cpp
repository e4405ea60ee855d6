/*
 * Shapes a text once at full size, then breaks, shrinks and cuts it to suit a box. The constructor
 * turns the parsed characters into glyphs with unscaled advances, wrapping parts these into lines
 * for one width and scale, and fitting tries smaller scales until the lines suit. Measuring a
 * height and setting the text in a box both go through fitting, and each keeps its last answer.
 * The caret is found among the glyphs last set, so the text must be set in its box first.
 */
#include "platform/ui/TextBlock.h"

#include "platform/ui/RichText.h"

namespace platform {
namespace {

// Shares of the font size. The baseline lies so that capitals stand in the middle of their line.
constexpr float kLineHeight = 1.24f;
constexpr float kBaseline = 0.985f;
// How far the air above and below the letters may stand out of a box.
constexpr float kSpareHeight = 0.2f;

constexpr float kShrinkStep = 0.05f;
// Absorbs rounding, both in summed widths and in a scale that is reached by repeated subtraction.
constexpr float kTolerance = 0.01f;
// As a width it leaves only the text's own newlines to part lines; as a height it lets no ordinary
// text overflow.
constexpr float kEndless = 1e6f;
constexpr char32_t kEllipsis = U'…';

bool isBlank(char32_t code) {
    return code <= ' ';
}

bool isDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

// A number, signed or not, starts at that glyph.
bool startsNumber(const std::vector<TextBlock::Glyph>& glyphs, std::size_t i) {
    const bool signedNumber = glyphs[i].code == '+' || glyphs[i].code == '-';
    return isDigit(glyphs[i].code) || (signedNumber && i + 1 < glyphs.size() && isDigit(glyphs[i + 1].code));
}

Fonts::Face faceFor(const TextStyle& style, bool bold) {
    return Fonts::faceOf(bold ? FontWeight::extraBold : style.weight);
}

} // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style) : style_(style) {
    const std::vector<RichText::Character> parsed = RichText::parse(text, style.rich);
    for (const RichText::Character& character : parsed)
        characters_ += character.code;

    // A run of equal boldness is shaped as a whole, because it has one face. Colour and size do
    // not part a run; they are applied to each glyph afterwards.
    for (std::size_t begin = 0, end = 0; begin < parsed.size(); begin = end) {
        while (end < parsed.size() && parsed[end].bold == parsed[begin].bold)
            ++end;
        const Fonts::Face face = faceFor(style, parsed[begin].bold);
        for (const auto& shaped : Fonts::shape(face, {&characters_[begin], end - begin}, style.evenDigits)) {
            // The shaper counts from the start of the run, the index from the start of the text.
            const int index = int(begin) + shaped.character;
            const RichText::Character& source = parsed[index];
            const float size = source.size > 0 ? source.size : style.size;
            // Control characters such as a newline stay in the list, where wrap looks for them,
            // but take no width.
            const float advance = source.code < ' ' ? 0 : shaped.advance * size;
            glyphs_.push_back({face, shaped.glyph, source.code, index, source.color.value_or(style.color), size,
                               advance, shaped.offset * size});
        }
    }

    const Fit unwrapped = wrap(kEndless, 1);
    for (const Line& line : unwrapped.lines)
        naturalWidth_ = std::max(naturalWidth_, line.width);
    // The limit is on wrapping: a line that the text itself asks for is always given.
    maxLines_ = style.maxLines > 0 ? std::max<std::size_t>(style.maxLines, unwrapped.lines.size()) : glyphs_.size();
}

float TextBlock::Fit::height() const {
    float sum = 0;
    for (const Line& line : lines)
        sum += line.fontSize * kLineHeight * scale;
    return sum;
}

// Blanks at the end are dropped, so they neither widen the line nor shift its alignment. An empty
// line takes the style's size and so keeps its height.
TextBlock::Line TextBlock::lineOf(std::size_t begin, std::size_t end) const {
    while (end > begin && isBlank(glyphs_[end - 1].code))
        --end;
    Line line{begin, end, 0, begin == end ? style_.size : 0};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs_[i].advance;
        line.fontSize = std::max(line.fontSize, glyphs_[i].size);
    }
    return line;
}

TextBlock::Fit TextBlock::wrap(float width, float scale) const {
    Fit result{.scale = scale};
    // The advances stay unscaled and the width is enlarged instead: 140 at a scale of 0.7 gives
    // room for 200.
    const float room = width / scale + kTolerance;
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    // Past the last slash within a word: a line ends there only when the word has no better place to part.
    std::size_t afterSlash = 0;
    float pen = 0;
    const auto breakBefore = [&](std::size_t end) {
        result.lines.push_back(lineOf(begin, end));
        begin = wordBegin = end;
        pen = 0;
    };
    for (std::size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        // A blank may hang over the edge. As i must be past begin, a line takes at least one glyph
        // however narrow the box, and the loop gets on.
        if (!isBlank(glyph.code) && i > begin && pen + glyph.advance > room) {
            const bool parts = wordBegin > begin || afterSlash > begin;
            result.splitsWord |= !parts;
            // Goes back to the start of the word, or else to just after a slash, or else splits
            // the word here. With glyphs 10 wide and room for 40, "ab cd" overflows at the d,
            // returns to the c and gives "ab" and "cd".
            i = wordBegin > begin ? wordBegin : afterSlash > begin ? afterSlash : i;
            breakBefore(i);
            continue;
        }
        pen += glyph.advance;
        ++i;
        // A line may also end after a hyphen within a word, and as a last resort after a slash: "77000$/" "50000$".
        const bool endsHyphenated = glyph.code == '-' && i > wordBegin + 1;
        if (glyph.code == '/' && i > wordBegin + 1)
            afterSlash = i;
        // A number stays with the word before it: "level 1)", "of 2$" and "Design +1" are never parted.
        const bool beforeNumber = glyph.code == ' ' && i < glyphs_.size() && startsNumber(glyphs_, i);
        if (glyph.code == '\n')
            breakBefore(i);
        else if ((isBlank(glyph.code) && !beforeNumber) || endsHyphenated)
            wordBegin = i;
    }
    // Blanks or a newline at the very end give no line of their own.
    if (const Line last = lineOf(begin, glyphs_.size()); last.end > last.begin)
        result.lines.push_back(last);
    return result;
}

TextBlock::Fit TextBlock::fit(Vec2 box) const {
    Fit result;
    const auto overflows = [&] {
        return result.lines.size() > maxLines_ || result.height() > box.y + kSpareHeight * style_.size;
    };
    for (float scale = 1;; scale -= kShrinkStep) {
        result = wrap(box.x, scale);
        // When no scale suits, the smallest one tried is kept, even with a split word. The last
        // test ends the loop before the scale reaches 0 where minScale is 0.
        if ((!overflows() && !result.splitsWord) || scale < style_.minScale + kTolerance || scale < 2 * kShrinkStep)
            break;
    }
    // One line stays, even in a box that is too low for it.
    while (overflows() && result.lines.size() > 1) {
        result.lines.pop_back();
        result.truncated = true;
    }
    if (result.truncated)
        makeRoomForEllipsis(result.lines.back(), box.x / result.scale);
    return result;
}

TextBlock::Glyph TextBlock::ellipsisAfter(const Glyph& last) const {
    const Fonts::ShapedGlyph shaped = Fonts::shape(last.face, {&kEllipsis, 1}, false).front();
    return {last.face, shaped.glyph, kEllipsis, last.character, last.color, last.size, shaped.advance * last.size};
}

// Fills the line afresh from its start, past its old end if there is room, since the words that
// wrap moved down are no longer shown. With a width of 100, an ellipsis of 20 and glyphs of 15,
// five glyphs fit and the line is 95 wide.
void TextBlock::makeRoomForEllipsis(Line& line, float width) const {
    const float ellipsis = ellipsisAfter(glyphs_[line.begin]).advance;
    std::size_t end = line.begin;
    for (float pen = ellipsis; end < glyphs_.size() && glyphs_[end].code != '\n'; ++end) {
        pen += glyphs_[end].advance;
        if (pen > width)
            break;
    }
    line = lineOf(line.begin, end);
    line.width += ellipsis;
}

// Only the last width is remembered, so asking for two widths in turn fits the text each time.
float TextBlock::heightFor(float width) {
    if (width != measuredWidth_) {
        measuredWidth_ = width;
        const Fit fitted = fit({width, kEndless});
        // A line that shrinks keeps its room, so that its neighbours stay level with those of other rows.
        measuredHeight_ = fitted.lines.size() == 1 ? fitted.height() / fitted.scale : fitted.height();
    }
    return measuredHeight_;
}

const TextBlock::Setting& TextBlock::setIn(Vec2 box) {
    // The result refers to the one setting kept here; a call with another box overwrites it.
    if (box == setting_.box)
        return setting_;
    const Fit fitted = fit(box);
    setting_ = {box, {}, fitted.truncated};
    float top = (box.y - fitted.height()) * shareOf(style_.vertical);
    for (const Line& line : fitted.lines) {
        Vec2 pen((box.x - line.width * fitted.scale) * shareOf(style_.horizontal),
                 top + line.fontSize * kBaseline * fitted.scale);
        // Works on a copy, so glyphs_ stays unscaled for the next box. Until here a glyph's
        // position holds only the shaper's offset from the pen.
        const auto place = [&](Glyph glyph) {
            glyph.position = pen + glyph.position * fitted.scale;
            glyph.size *= fitted.scale;
            glyph.advance *= fitted.scale;
            pen.x += glyph.advance;
            setting_.glyphs.push_back(glyph);
        };
        std::for_each(glyphs_.begin() + line.begin, glyphs_.begin() + line.end, place);
        // Takes the line's first glyph, as makeRoomForEllipsis does, so the ellipsis is as wide as
        // the room kept for it.
        if (fitted.truncated && &line == &fitted.lines.back())
            place(ellipsisAfter(glyphs_[line.begin]));
        top += line.fontSize * kLineHeight * fitted.scale;
    }
    return setting_;
}

float TextBlock::caretX(int character) const {
    // With no glyph set, the caret stands where the alignment puts an empty line.
    float x = setting_.box.x * shareOf(style_.horizontal);
    int passed = 0;
    for (const Glyph& glyph : setting_.glyphs) {
        // The first glyph at or after the character decides, so a blank that was dropped at a
        // line's end gives the start of the next line.
        if (glyph.character >= character)
            return glyph.position.x;
        x = glyph.position.x + glyph.advance;
        passed = glyph.character + 1;
    }
    // The blanks at the end are in no line.
    for (const Glyph& glyph : glyphs_)
        if (glyph.character >= passed && glyph.character < character)
            x += glyph.advance;
    return std::min(x, setting_.box.x);
}

} // namespace platform
