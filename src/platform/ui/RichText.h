#pragma once

#include "platform/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text with the tags <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N> and <b>, each closed by its </tag>. Whatever is
// no such tag shows as it stands, and a broken byte shows as the replacement character.
namespace platform::RichText {

struct Character {
    char32_t code = 0;
    std::optional<Color> color;
    // 0 is the text's own size.
    float size = 0;
    bool bold = false;
};

// The visible characters. With `tags` false nothing is read as a tag.
std::vector<Character> parse(std::string_view text, bool tags = true);

// What a player or a server wrote, made safe to put into rich text: it shows exactly as written.
std::string escape(std::string_view text);

// The text as it shows, without tags.
std::string plain(std::string_view text);
int visibleLength(std::string_view text);

std::string toUtf8(char32_t code);

} // namespace platform::RichText
