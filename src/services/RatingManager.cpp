/*
 * Talks to the leaderboard service in a chain of routines: delete the entry, add it with the
 * current balance, then download the board. Each step starts from the successful reply to the one
 * before, so a failed request ends the chain. The delete and the add each begin with a wait, and
 * the player is looked up after it, because the avatar or the balance may have changed by then.
 * `request` carries every transfer, and `OrganizeInfo` turns the downloaded text into rows.
 */
#include "services/RatingManager.h"

#include "core/Hub.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "platform/net/Http.h"
#include "platform/scene/GameObject.h"
#include "platform/system/System.h"

#include <charconv>
#include <optional>

namespace game {
namespace {

constexpr double kSecondsBeforeDelete = 2;
constexpr double kSecondsBeforeAdd = 1;

// An id as one step of a path. Escaping leaves dots alone, and a step of dots would lead elsewhere.
std::string pathStep(const std::string& id) {
    // The id \"..\" becomes \".._\". An empty id also counts as only dots and would become \"_\",
    // so the callers drop empty ids beforehand.
    const bool onlyDots = id.find_first_not_of('.') == std::string::npos;
    return System::escapeUrl(onlyDots ? id + "_" : id);
}

// A base address that was written without its last slash still has the paths below it.
std::string addressOf(const std::string& path) {
    const std::string& base = DefaultsData::webURL;
    return base + (base.ends_with('/') ? "" : "/") + path;
}

// Cuts the text up to the next separator, and that separator, off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    // The minimum covers a last piece without a separator: \"ab\" has size 2, and removing 3
    // characters would run past the end.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::optional<PlayerScore> parseEntry(std::string_view line) {
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    PlayerScore entry{std::string(takeUntil(line, '|'))};
    const std::string_view score = takeUntil(line, '|');
    const auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), entry.score);
    // The number must fill its whole field, so \"12x\" or an empty score is refused. Fields after
    // the second are ignored.
    if (error != std::errc() || end != score.data() + score.size())
        return std::nullopt;
    return entry;
}

} // namespace

void RatingManager::UploadScore(const std::string& /*username*/, int /*score*/) {
    if (canRequest(DefaultsData::privateCode))
        startRoutine(DatabaseUploadDelete());
}

void RatingManager::DownloadScores() {
    if (canRequest(DefaultsData::publicCode))
        startRoutine(DatabaseDownload());
}

bool RatingManager::canRequest(const std::string& code) const {
    return !DefaultsData::webURL.empty() && !code.empty() && object().activeInHierarchy();
}

Routine RatingManager::DatabaseUploadDelete() {
    co_await waitSeconds(kSecondsBeforeDelete);
    // A pending id is taken and cleared in one step, so it serves for one delete only and needs no
    // avatar. Without one, the player's own id is used.
    std::string id = std::exchange(DefaultsData::namePlayerID_del, "");
    if (id.empty() && !hasAvatar())
        co_return;
    if (id.empty())
        id = playerData().namePlayerID;
    // No entry has an empty name, and an empty step would change the path.
    if (id.empty())
        co_return;
    startRoutine(request(format("{}/delete/{}", DefaultsData::privateCode, pathStep(id)), [this](const std::string&) {
        logInfo("Delete Successful");
        startRoutine(DatabaseUpload());
    }));
}

Routine RatingManager::DatabaseUpload() {
    co_await waitSeconds(kSecondsBeforeAdd);
    if (!hasAvatar())
        co_return;
    const PlayerData& player = playerData();
    if (player.namePlayerID.empty())
        co_return;
    const std::string path =
        format("{}/add/{}/{}", DefaultsData::privateCode, pathStep(player.namePlayerID), truncateToInt(player.balance));
    startRoutine(request(path, [this](const std::string&) {
        logInfo("Upload Successful");
        DownloadScores();
    }));
}

Routine RatingManager::DatabaseDownload() {
    return request(DefaultsData::publicCode + "/pipe/0/100", [this](const std::string& reply) { OrganizeInfo(reply); });
}

// `path` and `onReply` are taken by value because the routine goes on after the call has returned,
// when references to the caller's temporaries would dangle.
Routine RatingManager::request(std::string path, std::function<void(const std::string& reply)> onReply) {
    HttpRequest transfer(addressOf(path));
    while (!transfer.done())
        co_await nextFrame();
    if (transfer.error().empty())
        onReply(transfer.text());
    else
        logError("Error uploading: " + transfer.error());
}

void RatingManager::OrganizeInfo(std::string_view rawData) {
    scoreList.clear();
    bool sound = true;
    while (!rawData.empty()) {
        const std::string_view line = takeUntil(rawData, '\n');
        if (line.empty())
            continue;
        const std::optional<PlayerScore> entry = sound ? parseEntry(line) : std::nullopt;
        // Once false, `sound` stays false: no later line is parsed, but each non-empty one still
        // adds a blank row.
        sound = entry.has_value();
        scoreList.push_back(entry.value_or(PlayerScore{}));
    }
}

} // namespace game
