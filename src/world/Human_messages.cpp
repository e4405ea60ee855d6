/*
 * Writes the texts that this human sends to the player: a random translated greeting, closed with
 * an emoticon that depends on the sympathy.
 */
#include "data/GlobalFunctions.h"
#include "platform/system/Random.h"
#include "world/Human.h"

namespace game {
namespace {

// The rows must run from the highest leastSympathy down, as emoticonFor takes the first that fits:
// 40 fails 60 and 45 and gets ":*".
struct Emoticon {
    int leastSympathy;
    const char* text;
};

// clang-format off
constexpr Emoticon kEmoticons[] = {
    {60, "(^*^)"},
    {45, ";**"},
    {35, ":*"},
    {25, ";)"},
};

// The last is only for the other sex.
// Translated later.
constexpr const char* kGreetings[] = {
    "Hi, how are you?!",
    "Hi, we had a great chat then, let's see you",
    "Hi, call me please!",
    "Hi, I missed you...",
};
// clang-format on

const char* emoticonFor(int sympathy) {
    for (const auto& [least, text] : kEmoticons)
        if (sympathy >= least)
            return text;
    return ":)";
}

} // namespace

std::string Human::getRandomSMS() const {
    // For a human of the player's sex 4 - 1 leaves 3 choices, 0 to 2, which shuts out the last
    // greeting.
    const int choices = int(std::size(kGreetings)) - int{hasPlayersSex()};
    return GlobalFunctions::locText(kGreetings[Random::range(0, choices)]) + emoticonFor(effectiveSympathy());
}

void Human::sendTextMessage(const std::string& text) const {
    showMessage(text, GlobalFunctions::locText("SMS from") + " " + nameHuman);
}

} // namespace game
