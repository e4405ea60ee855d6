#pragma once

#include "data/Forward.h"
#include "platform/ui/Sprite.h"

// Small helpers for texts, ids, points and scene objects that the whole game shares.
namespace game::GlobalFunctions {

// The translation of an English text, or the text itself.
std::string locText(std::string_view text);
// A name in the quotation marks of the player's language: 'Bar' in English, «Bar» in Russian.
std::string quoted(std::string_view text);

// The text within rich-text tags. A size of 0 and an empty colour each leave their tag out.
std::string getFormattedString(std::string_view text, float size, std::string_view color);
inline std::string colored(std::string_view text, std::string_view color) {
    return getFormattedString(text, 0, color);
}
// The six-digit code of "white", "black", "gray", "blue", "red", "orange", "green", "yellow" or "purple". Any other
// text is taken to be a code already.
std::string getCodeColor(std::string_view name);
// "420$".
std::string moneyText(double amount);
// "07:00". Hours go on past 24.
std::string getTimeText(float minutes);
// "Mon." for 1, in English.
std::string getDayWeekText(int dayWeek);
// The translated name of a points key or of "money".
std::string getNameFromID(std::string_view key);
// Its picture; an empty one for any other key.
Sprite getIconPoints(std::string_view key);

// The prefix, "_" and twelve digits.
std::string getRandomID(std::string_view prefix);
// One that the table does not hold yet. Chance replayed from an old seed would otherwise draw a key again.
template <class Rows>
std::string getFreeRandomID(std::string_view prefix, const Rows& table) {
    std::string id = getRandomID(prefix);
    while (table.contains(id))
        id = getRandomID(prefix);
    return id;
}

// With the bonuses to charm and popularity. A key that names no skill has 0 points and meets no need.
int getPointsPlayer(std::string_view key, const MyPlayer& myPlayer);
bool checkPointsPlayer(std::string_view key, int need, const MyPlayer& myPlayer);

// The values of `getTypeResolution`.
inline constexpr int kPlainScreen = 0;
inline constexpr int kTabletScreen = 1;
inline constexpr int kLandscapeScreen = 2;

int getTypeResolution();
float DeviceDiagonalSizeInInches();

// The first descendant of that name, depth first.
GameObject* findObject(const GameObject& root, std::string_view name);
// Leaves `target` as it is when there is none.
void findObject(const GameObject& root, Ref<GameObject>& target, std::string_view name);

// These act on every skinned mesh below `root`.
void hideSkinnedMesh(const GameObject& root, bool enabled);
void disableShadows(const GameObject& root);

} // namespace game::GlobalFunctions
