/*
 * Shows the player's name and balance, then lays out the scores that the rating manager holds.
 * When it holds none, fill asks for a download after drawing, so new scores appear only at a later
 * fill.
 */
#include "panels/Panel_Rating.h"

#include "core/GameUI.h"
#include "core/SceneControl.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ui/Text.h"
#include "services/RatingManager.h"

namespace game {
namespace {

constexpr int kMedals = 3;
// Whatever the service sends, no more is laid out: the places that were asked for, and more of a name than fits a row.
constexpr int kPlaces = 100;
constexpr std::size_t kNameBytes = 400;

void fillRow(const GameObject& row, int place, const PlayerScore& entry) {
    for (int medal = 1; medal <= kMedals; ++medal)
        setShown(row, format("Icon{}", medal), medal == place);
    setText(row, "Number", numberText(place));
    setText(row, "Name", entry.username.substr(0, kNameBytes));
    setText(row, "Rating", GlobalFunctions::moneyText(entry.score));
    // Compares the full username, not the shortened one shown in the row.
    setShown(row, "Focus", entry.username == playerData().namePlayerID);
}

} // namespace

void Panel_Rating::fill() {
    textidPlayer->setText(playerData().namePlayerID);
    text_scorePlayer->setText(GlobalFunctions::moneyText(playerData().balance));

    RatingManager& rating = *hub().ratingManager;
    contentTable.clear();
    // Entries without a positive score get no row but still use up their place: scores 500, 0, 300
    // give places 1 and 3.
    for (int index = 0; index < kPlaces && index < std::ssize(rating.scoreList); ++index)
        if (const PlayerScore& entry = rating.scoreList[index]; entry.score > 0)
            fillRow(contentTable.add(format("pos_{}", index)), index + 1, entry);

    // The counter is not reset here, so a download that brings nothing is not repeated by later
    // fills.
    if (rating.scoreList.empty() && try_count == 0) {
        ++try_count;
        rating.DownloadScores();
    }
}

void Panel_Rating::closePanel() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
