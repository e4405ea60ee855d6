/*
 * Shows the hero's state, changes looks and explains the skills. A look travels from selectLook()
 * to updateLookPlayer(), which stores it in the player's data and dresses the avatar, and then on
 * to the stars and the figures. Choosing a look on this screen therefore wears it at once, with no
 * separate confirmation. show_stat_info() stands apart: it works on the info popup and touches
 * none of the panel's own widgets.
 */
#include "panels/Panel_PlayerMenu.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

#include <algorithm>

namespace game {
namespace {

using namespace GlobalFunctions;

// The multiplier after the name is written at three quarters of its size: 30 beside a name of 40.
constexpr float kMultiplierScale = 0.75f;

// What the popup says about one kind of points. The row is found by the enum name of kind, and
// advertised tells whether an advertisement may be offered for it. Both texts serve as keys for
// locText().
struct Explanation {
    TypePoints kind;
    bool advertised;
    const char* gives;
    const char* source;
};

// Translated later.
// clang-format off
constexpr Explanation kExplanations[] = {
    {TypePoints::points_intellect,  true,  "This stat is necessary to increase profits. 1 point = 1%.",                            "- Books, courses, goals, business upgrade (level 5), video ADS."},
    {TypePoints::points_charm,      true,  "- Attractiveness points increase your chances of dating and building relationships.", "- Fitness, clothes, goals, cool cars, video ADS."},
    {TypePoints::points_rhetoric,   true,  "- Opens closed dialogs, such as manipulation.",                                        "- Communication with people, books, courses, goals, video ADS."},
    {TypePoints::points_cooking,    false, "- Opens up new types of dishes that you can cook at home.",                            "- Books (3 levels)."},
    {TypePoints::points_popularity, true,  "- Points are necessary to work in show business or politics.",                         "- Work in show business/politics, goals, business upgrade (level 8), video ADS."},
    {TypePoints::points_totalWork,  true,  "- Required to build any career.",                                                      "- Work in any field of career, goals, video ADS."},
    {TypePoints::points_business,   true,  "- Required to purchase or open a new business.",                                       "- Business work, books, courses, goals, business upgrade (level 10), video ADS."},
    {TypePoints::points_sales,      true,  "- Required to build a Sales career.",                                                  "- Sales work, books, courses, goals, video ADS."},
    {TypePoints::points_design,     true,  "- Required to build a Design career.",                                                 "- Design work, books, courses, goals, video ADS."},
    {TypePoints::points_IT,         true,  "- Required to build a IT career.",                                                     "- IT work, books, courses, goals, video ADS."},
    {TypePoints::points_music,      false, "- Required to build a music career.",                                                  "- Courses (3 levels)."},
};
// clang-format on

std::string explanationText(const Explanation& explanation) {
    return format("{}\n{}\n\n{}\n{}", colored(locText("What gives:"), "blue"), locText(explanation.gives),
                  colored(locText("How to get:"), "blue"), locText(explanation.source));
}

// Charm and popularity alone can carry a bonus in the title. A bonus of 3 adds " (+3)", and one
// below 1 adds nothing.
std::string explanationTitle(const std::string& key) {
    const int bonus = key == "points_charm"        ? playerData().getCharm().bonus
                      : key == "points_popularity" ? playerData().getPopularity().bonus
                                                   : 0;
    return getNameFromID(key) + (bonus >= 1 ? format(" (+{})", bonus) : "");
}

void offerPoints(TypePoints kind) {
    GameObject& offer = partOf(*gameUI().popup_Info, "ButtonsAds");
    offer.setActive(AdsManager::offers(TypeAds::getPlayerPoints));
    setSprite(offer, "Icon", getIconPoints(enumName(kind)));
    // The popup has one button for all kinds, so its handler is replaced at each offer. The kind
    // is captured by value, because the click comes after this function has returned.
    offer.get<Button>()->onClick = [kind] {
        sounds().playDrop();
        hub().adsManager->ShowRewardedAd(TypeAds::getPlayerPoints, kind);
    };
}

} // namespace

// The index is the worn look's position in the ordered wardrobe. If the worn look is not found
// there, the first one is selected, and so put on.
void Panel_PlayerMenu::fill() {
    const PlayerData& player = playerData();
    const auto worn = player.clothes.find(player.idLook);
    selectLook(worn == player.clothes.end() ? 0 : int(worn - player.clothes.begin()));
}

void Panel_PlayerMenu::nextLookAction() {
    sounds().playSwipe();
    selectLook(selectedIndexLook + 1);
}

void Panel_PlayerMenu::previousLookAction() {
    sounds().playSwipe();
    selectLook(selectedIndexLook - 1);
}

// The arrows pass an index one step away without checking it. updateEnabledButtons() keeps it in
// range by hiding the arrow at either end, so it must run after every change of the index or the
// wardrobe.
void Panel_PlayerMenu::selectLook(int index) {
    selectedIndexLook = index;
    updateLookPlayer();
    updateEnabledButtons();
}

void Panel_PlayerMenu::updateLookPlayer() {
    PlayerData& player = playerData();
    // With an empty wardrobe idLook and the avatar stay as they are, and the figures are still
    // refreshed.
    if (selectedIndexLook < std::ssize(player.clothes)) {
        player.idLook = player.clothes.nth(std::size_t(selectedIndexLook))->first;
        avatar().addClothes();
    }
    updateVisualPlayer();
}

void Panel_PlayerMenu::updateVisualPlayer() {
    const PlayerData& player = playerData();
    const auto worn = player.clothes.find(player.idLook);
    // A look missing from the wardrobe shows no stars.
    setActiveStarsCharm(worn == player.clothes.end() ? 0 : worn->second.points_charm);
    updateParametrs();
}

void Panel_PlayerMenu::updateEnabledButtons() {
    buttonLeftLook->setActive(selectedIndexLook > 0);
    // With three looks the right arrow disappears at index 2, as 2 + 1 is not below 3. An empty
    // wardrobe hides both arrows at index 0.
    buttonRightLook->setActive(selectedIndexLook + 1 < std::ssize(playerData().clothes));
}

void Panel_PlayerMenu::updateParametrs() {
    const PlayerData& player = playerData();
    const std::string multiplier = format(" ({}{})", locText("Points X"), player.coefPoints);
    // The name is typed text, so it is escaped to keep markup in it from being interpreted. The
    // multiplier is added after that, because its own size and colour are markup.
    text_nameMyPlayer->setText(
        RichText::escape(player.namePlayer) +
        getFormattedString(multiplier, kMultiplierScale * text_nameMyPlayer->fontSize(), "green"));
    updateHealth();
    // Weight keeps one decimal, while the day's calories and the health are rounded to whole
    // numbers.
    text_currentWeight->setText(numberText(roundHalfEven(double{player.weight}, 1)));
    text_ccalToday->setText(numberText(roundHalfEven(player.ccalToday)));
    text_ccalNorm->setText(numberText(player.ccalNorm));
    // The row's key serves both for the skill's name and for looking up its points, so the keys in
    // skillRows must be ones that both lookups know.
    for (const auto& [key, row] : skillRows) {
        row.text_NameParametr->setText(getNameFromID(key));
        row.text_ValueParametr->setText(numberText(getPointsPlayer(key, avatar())));
    }
}

// Kept apart from updateParametrs() so that onUpdate() can follow the health without rebuilding
// the other texts.
void Panel_PlayerMenu::updateHealth() {
    text_health->setText(numberText(roundHalfEven(playerData().health)));
}

void Panel_PlayerMenu::onUpdate() {
    if (hasAvatar())
        updateHealth();
}

void Panel_PlayerMenu::action_close() {
    sounds().playClick();
    gameUI().close_panel(object());
}

// An unknown key still opens the popup, with a title, an empty text and no advertisement set up.
void Panel_PlayerMenu::show_stat_info(const std::string& id_) {
    sounds().playClick();
    const auto row = std::ranges::find(kExplanations, id_, [](const Explanation& row) { return enumName(row.kind); });
    const bool known = row != std::end(kExplanations);
    gameUI().openPopupInfo(explanationTitle(id_), known ? explanationText(*row) : "");
    // Comes after the popup is opened, since offerPoints() adjusts a part of that same popup.
    // Cooking and music are not advertised, so they skip it.
    if (known && row->advertised)
        offerPoints(row->kind);
}

} // namespace game
