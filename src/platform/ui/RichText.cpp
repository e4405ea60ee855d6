/*
 * Splits UTF-8 text into visible characters, each with the colour, size and weight in force where
 * it stands. A Reader moves one position through the text: before a character it swallows the tags
 * it can obey, which change its colour stack, size stack or bold depth, and then it decodes one
 * code point. Parsing drains a Reader, and the plain text and visible length are taken from its
 * result, so they agree on what counts as visible.
 */
#include "platform/ui/RichText.h"

#include "platform/base/Text.h"

#include <unicode/utf8.h>

#include <charconv>

namespace platform::RichText {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEscapedBracket = "<lt>";
// In bytes, brackets included. A '<' with no '>' within them is plain text, which keeps the search
// short; the longest colour tag takes 17.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 300;

// Refuses an empty text and one with anything left over, such as "12px".
template <class Number, class... Base>
bool readWhole(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

// Walks a text from one visible character to the next, obeying the tags between them.
class Reader {
public:
    Reader(std::string_view text, bool tags) : text_(text), tags_(tags) {}

    std::optional<Character> next() {
        while (tags_ && readTag()) {
        }
        if (position_ >= text_.size())
            return std::nullopt;
        Character character{.code = readCode(), .size = sizes_.empty() ? 0 : sizes_.back(), .bold = boldDepth_ > 0};
        if (!colors_.empty())
            character.color = colors_.back();
        return character;
    }

private:
    char32_t readCode() {
        // readTag has refused "<lt>" because obey does not know it, so it arrives here and becomes
        // one visible bracket.
        if (tags_ && text_.substr(position_).starts_with(kEscapedBracket)) {
            position_ += kEscapedBracket.size();
            return '<';
        }
        UChar32 code = 0;
        // Moves past a broken sequence too and gives a negative code for it, so next() always gets
        // on.
        U8_NEXT(text_.data(), position_, text_.size(), code);
        return code < 0 ? kReplacement : char32_t(code);
    }

    bool readTag() {
        const std::string_view ahead = text_.substr(position_, kLongestTag);
        if (!ahead.starts_with('<'))
            return false;
        const std::size_t end = ahead.find('>');
        // The position moves only once a tag is obeyed. The '<' of an unknown one is then read as
        // a character.
        if (end == std::string_view::npos || !obey(ahead.substr(1, end - 1)))
            return false;
        position_ += end + 1;
        return true;
    }

    // Each kind of tag has its own stack or count, so kinds may overlap. A closing tag with
    // nothing open is swallowed without effect.
    bool obey(std::string_view tag) {
        if (tag == "b")
            ++boldDepth_;
        else if (tag == "/b")
            boldDepth_ = std::max(0, boldDepth_ - 1);
        else if (tag == "/color")
            close(colors_);
        else if (tag == "/size")
            close(sizes_);
        else
            return openColor(tag) || openSize(tag);
        return true;
    }

    bool openColor(std::string_view tag) {
        constexpr std::string_view kOpening = "color=#";
        const std::string_view digits = tag.starts_with(kOpening) ? tag.substr(kOpening.size()) : "";
        std::uint32_t value = 0;
        if ((digits.size() != 6 && digits.size() != 8) || !readWhole(digits, value, 16))
            return false;
        // Eight digits hold the alpha in the lowest byte: "FF000080" gives the colour FF0000 and
        // the alpha 128 / 255.
        colors_.push_back(digits.size() == 6 ? Color::hex(value) : Color::hex(value >> 8, float(value & 0xFF) / 255));
        return true;
    }

    bool openSize(std::string_view tag) {
        constexpr std::string_view kOpening = "size=";
        float size = 0;
        // The negated comparison also refuses "nan", which from_chars can read.
        if (!tag.starts_with(kOpening) || !readWhole(tag.substr(kOpening.size()), size) || !(size > 0))
            return false;
        sizes_.push_back(std::min(size, kLargestSize));
        return true;
    }

    template <class T>
    static void close(std::vector<T>& open) {
        if (!open.empty())
            open.pop_back();
    }

    std::string_view text_;
    bool tags_;
    std::size_t position_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
};

} // namespace

std::vector<Character> parse(std::string_view text, bool tags) {
    std::vector<Character> characters;
    Reader reader(text, tags);
    while (const std::optional<Character> character = reader.next())
        characters.push_back(*character);
    return characters;
}

std::string escape(std::string_view text) {
    // No tag can start without a '<', so nothing else needs replacing.
    return replaceAll(std::string(text), "<", kEscapedBracket);
}

std::string plain(std::string_view text) {
    std::string result;
    for (const Character& character : parse(text))
        result += toUtf8(character.code);
    return result;
}

int visibleLength(std::string_view text) {
    return int(parse(text).size());
}

std::string toUtf8(char32_t code) {
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, code);
    return {bytes, length};
}

} // namespace platform::RichText
