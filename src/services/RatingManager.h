#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

struct PlayerScore {
    std::string username;
    int score = 0;

    bool operator==(const PlayerScore&) const = default;
};

// The client of the web leaderboard: it posts the player's balance and downloads the top of the board. No frame waits
// for it, its failures go to the log alone, and it makes no request while the address or a code is not set.
class RatingManager final : public Component {
public:
    // The last download, in the service's order. Rows from a faulty line on have no name.
    std::vector<PlayerScore> scoreList;

    // Deletes the player's entry, adds it with the balance of that moment, and downloads. The entry is always the
    // player's own, whatever the arguments say.
    void UploadScore(const std::string& username, int score);
    void DownloadScores();
    // Reads the service's reply into `scoreList`.
    void OrganizeInfo(std::string_view rawData);

private:
    bool canRequest(const std::string& code) const;
    Routine DatabaseUploadDelete();
    Routine DatabaseUpload();
    Routine DatabaseDownload();
    // Fetches the path below the base address, and hands over the reply unless the request fails.
    Routine request(std::string path, std::function<void(const std::string& reply)> onReply);
};

} // namespace game
