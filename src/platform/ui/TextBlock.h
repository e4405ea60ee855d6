#pragma once

#include "platform/ui/Fonts.h"

#include <string>

namespace platform {

// A text shaped in one style, which can then be set in a box of any size. Lengths are in canvas units, y down.
class TextBlock {
public:
    struct Glyph {
        Fonts::Face face{};
        unsigned index = 0;
        char32_t code = 0;
        // Which visible character it stands for.
        int character = 0;
        Color color;
        float size = 0;
        float advance = 0;
        // From the pen's place; in a `Setting`, from the top left of the box to the baseline.
        Vec2 position{0};
    };

    struct Setting {
        Vec2 box{-1};
        std::vector<Glyph> glyphs;
        bool truncated = false;
    };

    TextBlock(std::string_view text, const TextStyle& style);

    const TextStyle& style() const { return style_; }
    const std::u32string& characters() const { return characters_; }
    // With no line wrapped.
    float naturalWidth() const { return naturalWidth_; }
    float heightFor(float width);
    // Valid until the next call.
    const Setting& setIn(Vec2 box);
    // Where, in the last setting, the caret stands before that character.
    float caretX(int character) const;

private:
    // A range of the glyphs. Blanks at its end take no width.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float fontSize = 0;
    };

    struct Fit {
        std::vector<Line> lines;
        float scale = 1;
        bool splitsWord = false;
        bool truncated = false;

        float height() const;
    };

    Line lineOf(std::size_t begin, std::size_t end) const;
    Fit wrap(float width, float scale) const;
    Fit fit(Vec2 box) const;
    Glyph ellipsisAfter(const Glyph& last) const;
    void makeRoomForEllipsis(Line& line, float width) const;

    TextStyle style_;
    std::u32string characters_;
    std::vector<Glyph> glyphs_;
    std::size_t maxLines_ = 0;
    float naturalWidth_ = 0;
    float measuredWidth_ = -1;
    float measuredHeight_ = 0;
    Setting setting_;
};

} // namespace platform
