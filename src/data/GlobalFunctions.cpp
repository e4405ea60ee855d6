/*
 * Turns points keys, numbers and English texts into what the screens show, and measures the
 * player's skills and the device's screen. Names, icons and the skill test for a points key all
 * come from one table through `findKind`, so an unknown key ends in an empty text, an empty
 * picture or 0 rather than an error. Translated texts go through a single cached manager, and stay
 * in English until it is found. That cache is the only state kept here between calls.
 */
#include "data/GlobalFunctions.h"

#include "core/DataUI.h"
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Random.h"
#include "platform/system/System.h"

#include <algorithm>
#include <cmath>

namespace game::GlobalFunctions {
namespace {

// Compared with the longer side, in pixels.
constexpr int kSmallestLargeScreen = 800;
constexpr float kLargestPhoneInches = 6.5f;

// clang-format off
constexpr std::pair<std::string_view, const char*> kColors[] = {
    {"white", "FFFFFF"},
    {"black", "000000"},
    {"gray", "939393"},
    {"blue", "43AFFF"},
    {"red", "FF6951"},
    {"orange", "FF9439"},
    {"green", "94FF8A"},
    {"yellow", "FEFF8A"},
    {"purple", "E68AFF"},
};

struct PointsKind {
    std::string_view key;
    const char* name;
    // A pointer to a member, so the table can be constant before any `DataUI` exists.
    // `getIconPoints` applies it to the current one.
    Sprite DataUI::*icon;
};

// Translated later.
constexpr PointsKind kPointsKinds[] = {
    {"points_cooking", "Cooking", &DataUI::icon_food},
    {"points_music", "Music", &DataUI::icon_music},
    {"points_dance", "Dance", &DataUI::icon_music},
    {"points_charm", "Attractiveness", &DataUI::icon_attr},
    {"points_intellect", "Intellect", &DataUI::icon_intellect},
    {"points_rhetoric", "Rhetoric", &DataUI::icon_rhetoric},
    {"points_totalWork", "Work", &DataUI::icon_totalWork},
    {"points_sales", "Sales", &DataUI::icon_sales},
    {"points_IT", "IT", &DataUI::icon_it},
    {"points_business", "Business", &DataUI::icon_business},
    {"points_design", "Design", &DataUI::icon_design},
    {"points_popularity", "Popularity", &DataUI::icon_popul},
    {kMoneyKey, "Money", &DataUI::icon_money},
};
// clang-format on

const PointsKind* findKind(std::string_view key) {
    for (const PointsKind& kind : kPointsKinds)
        if (kind.key == key)
            return &kind;
    return nullptr;
}

// Money has a row for its name and icon, but is no skill and must not reach `pointsField`.
bool isSkill(std::string_view key) {
    return key != kMoneyKey && findKind(key);
}

const LocalizationManager* localization() {
    static Ref<LocalizationManager> manager;
    // The search repeats on each call while the reference is empty, so a text asked for too early
    // does not block translation later.
    if (!manager)
        if (const GameObject* object = GameObject::findWithTag(LocalizationManager::kTag))
            manager = object->get<LocalizationManager>();
    return manager.get();
}

} // namespace

std::string locText(std::string_view text) {
    const LocalizationManager* manager = localization();
    return manager ? manager->locText(text) : std::string(text);
}

std::string quoted(std::string_view text) {
    const LocalizationManager* manager = localization();
    const bool russian = manager && manager->currentLanguage == LocalizationManager::kRussian;
    return russian ? format("«{}»", text) : format("'{}'", text);
}

std::string getFormattedString(std::string_view text, float size, std::string_view color) {
    std::string result(text);
    // Colour goes inside and size outside: "Hi" with size 20 and "red" gives
    // <size=20><color=#FF6951>Hi</color></size>. A negative size also leaves its tag out.
    if (!color.empty())
        result = format("<color=#{}>{}</color>", getCodeColor(color), result);
    if (size > 0)
        result = format("<size={}>{}</size>", numberText(size), result);
    return result;
}

std::string getCodeColor(std::string_view name) {
    // The match is exact and case-sensitive: "Red" is not found and goes into the tag as it
    // stands.
    for (const auto& [color, code] : kColors)
        if (color == name)
            return code;
    return std::string(name);
}

std::string moneyText(double amount) {
    return numberText(amount) + "$";
}

std::string getTimeText(float minutes) {
    // Fractions of a minute are dropped, not rounded: 429.9 becomes 429, which is 7 hours and 9
    // minutes, "07:09".
    const int whole = truncateToInt(minutes);
    return format("{:02}:{:02}", whole / GameTime::kMinutesPerHour, whole % GameTime::kMinutesPerHour);
}

std::string getDayWeekText(int dayWeek) {
    // Translated later.
    constexpr std::array kDays{"Mon.", "Tues.", "Wed.", "Thurs.", "Fri.", "Sat.", "Sun."};
    // Days run from 1 to 7, hence the shift by one. Anything outside, such as 0 or 8, gives an
    // empty text instead of reading past the array.
    return dayWeek >= 1 && dayWeek <= std::ssize(kDays) ? kDays[dayWeek - 1] : "";
}

std::string getNameFromID(std::string_view key) {
    const PointsKind* kind = findKind(key);
    return kind ? locText(kind->name) : "";
}

Sprite getIconPoints(std::string_view key) {
    const PointsKind* kind = findKind(key);
    // Unary `*` binds tighter than `.*`, so `dataUI` is dereferenced first and the member is then
    // picked from it.
    return kind ? *gameUI().dataUI.*kind->icon : Sprite{};
}

std::string getRandomID(std::string_view prefix) {
    const auto sixDigits = [] { return Random::range(100000, 999999); };
    // The first half is drawn in a statement of its own because the order in which arguments are
    // evaluated is not fixed. With both draws in the call, the same seed could give the halves
    // swapped.
    const int first = sixDigits();
    return format("{}_{}{}", prefix, first, sixDigits());
}

int getPointsPlayer(std::string_view key, const MyPlayer& myPlayer) {
    PlayerData& player = *myPlayer.player_data;
    if (key == enumName(TypePoints::points_charm))
        return player.getCharm().total();
    if (key == enumName(TypePoints::points_popularity))
        return player.getPopularity().total();
    // The skill test comes first, since the result of `pointsField` is dereferenced without a
    // check.
    return isSkill(key) ? *player.pointsField(key) : 0;
}

bool checkPointsPlayer(std::string_view key, int need, const MyPlayer& myPlayer) {
    // Testing the key separately matters when `need` is 0: an unknown key has 0 points, and 0 >= 0
    // would pass.
    return isSkill(key) && getPointsPlayer(key, myPlayer) >= need;
}

// The order of the tests decides. A small screen is plain even when it is wide, a large wide one
// is landscape on every system, and only a large upright screen off the desktop can count as a
// tablet.
int getTypeResolution() {
    const Screen screen = System::screen();
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    if (longer < kSmallestLargeScreen)
        return kPlainScreen;
    if (screen.width > screen.height)
        return kLandscapeScreen;
    if (System::operatingSystem() == OperatingSystem::desktop)
        return kPlainScreen;
    // Whole-number division: 1600 by 1200 gives 1 and is squat, 2000 by 1000 gives 2 and is not.
    // The test for 0 must stay in front to avoid dividing by it.
    const bool squat = shorter == 0 || longer / shorter < 2;
    return DeviceDiagonalSizeInInches() > kLargestPhoneInches && squat ? kTabletScreen : kPlainScreen;
}

float DeviceDiagonalSizeInInches() {
    const Screen screen = System::screen();
    // The diagonal in pixels over the density: 1200 by 1600 is 2000 pixels, which at 250 dpi makes
    // 8 inches.
    const float inches = std::hypot(static_cast<float>(screen.width), static_cast<float>(screen.height)) / screen.dpi;
    logInfo("Getting device inches: " + numberText(inches));
    return inches;
}

GameObject* findObject(const GameObject& root, std::string_view name) {
    return root.findDescendant(name);
}

void findObject(const GameObject& root, Ref<GameObject>& target, std::string_view name) {
    if (GameObject* found = findObject(root, name))
        target = found;
}

// The flag is passed straight on: false hides the meshes, true shows them again.
void hideSkinnedMesh(const GameObject& root, bool enabled) {
    for (SkinnedMeshRenderer* renderer : root.getAllInChildren<SkinnedMeshRenderer>())
        renderer->setEnabled(enabled);
}

void disableShadows(const GameObject& root) {
    // Only the shadows that fall on these meshes are switched off; the ones they cast are not
    // touched.
    for (SkinnedMeshRenderer* renderer : root.getAllInChildren<SkinnedMeshRenderer>())
        renderer->receiveShadows = false;
}

} // namespace game::GlobalFunctions
