/*
 * Changes the player's balance and skill points and reports what follows from the change.
 * `updateParametr` takes the list of available jobs before and after crediting points, and
 * announces the difference. Balance changes go through `updateBalance`, which also posts the score
 * and refreshes the display. The walking speed is adjusted from energy and intoxication.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "platform/ui/Text.h"
#include "services/RatingManager.h"

#include <algorithm>

namespace game {
namespace {

using GlobalFunctions::locText;

constexpr int kMostStrength = 100;
// Blanks that keep the report of a gain in the message box a little longer.
constexpr int kGainPause = 63;
constexpr float kJobNameScale = 1.2f;

constexpr float kExhausted = 10;
constexpr float kRested = 85;
constexpr float kVeryDrunk = 75;
constexpr float kSluggishPace = 0.9f;
constexpr float kBriskPace = 1.1f;

// Returns the gain.
int credit(PlayerData& player, const std::string& key, int count, int coefficient) {
    // An unknown key and extra charm both end here with a gain of 0 and no field changed.
    int* points = player.pointsField(key);
    if (!points || points == &player.points_extraCharm)
        return 0;
    // Pastimes ignore the coefficient: with a count of 3 and a coefficient of 2, cooking gains 3
    // while another skill gains 6.
    const bool pastime = key == "points_cooking" || key == "points_music" || key == "points_dance";
    const int gain = pastime ? count : count * coefficient;
    *points += gain;
    // Charm raises strength by the same gain, but strength stops at 100: 98 plus 5 becomes 100,
    // while charm gets the full 5.
    if (points == &player.points_charm)
        player.points_strength = std::min(player.points_strength + gain, kMostStrength);
    return gain;
}

void announce(const MyPlayer::Jobs& newJobs) {
    if (newJobs.empty())
        return;
    const float size = gameUI().text_textInfo->fontSize() * kJobNameScale;
    std::string text = locText("The following vacancies have been opened in the Job app:") + "\n";
    for (const auto& job : newJobs)
        text += "\n" + GlobalFunctions::getFormattedString(job->name, size, "green");
    gameUI().openPopupInfo(locText("New jobs are available!"), text);
}

} // namespace

void MyPlayer::updateBalance(double value) {
    player_data->balance += value;
    postScore();
    gameUI().updateBalance();
}

// The score is the balance cut to a whole number, and it is withheld while the test marker is
// present.
void MyPlayer::postScore() const {
    if (!hasTestMarker())
        hub().ratingManager->UploadScore(player_data->namePlayerID, truncateToInt(player_data->balance));
}

std::string MyPlayer::updateParametr(const std::string& idParametr, int count, bool showText, bool useCoef,
                                     bool returnText) {
    // This list must be taken before the points change, or no job would appear as new.
    const Jobs before = getAvailableJobs();
    const int gain = credit(*player_data, idParametr, count, useCoef ? player_data->coefPoints : 1);
    // A count of 0 or less is still applied above, so points can be taken away, but it is neither
    // reported nor followed by a job announcement.
    if (count <= 0)
        return {};
    if (showText) {
        const std::string report = format("{0} +{1}", GlobalFunctions::getNameFromID(idParametr), gain);
        // With `returnText` the caller gets the line instead of a message box, and the job
        // announcement below is not reached.
        if (returnText)
            return report;
        showMessage(report + std::string(kGainPause, ' '), locText("Points"));
    }
    announce(getNewJobs(before, getAvailableJobs()));
    return {};
}

MyPlayer::Jobs MyPlayer::getAvailableJobs() const {
    const auto met = [this](const auto& need) {
        return GlobalFunctions::checkPointsPlayer(need.first, need.second, *this);
    };
    Jobs available;
    // Jobs without requirements are left out, so they are never announced as newly opened.
    for (const auto& [id, job] : DataGame::dict_Jobs)
        if (!job->requirements.empty() && std::all_of(job->requirements.begin(), job->requirements.end(), met))
            available.push_back(job);
    return available;
}

MyPlayer::Jobs MyPlayer::getNewJobs(const Jobs& list_before, const Jobs& list_after) {
    Jobs added = list_after;
    for (const auto& job : list_before)
        std::erase(added, job);
    return added;
}

void MyPlayer::updateSpeed_Effect(float& speed) const {
    // Exhaustion and drunkenness are tested first, so energy 90 with intoxication 80 still slows
    // the pace to 0.9.
    if (player_data->energy <= kExhausted || player_data->intox >= kVeryDrunk)
        speed *= kSluggishPace;
    else if (player_data->energy >= kRested)
        speed *= kBriskPace;
}

} // namespace game
