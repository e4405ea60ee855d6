#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

#include <optional>

namespace game {

// The root of the save file.
struct MyPlayerData {
    std::shared_ptr<PlayerData> player_data;

    SAVED_FIELDS(MyPlayerData, player_data)
};

// Writes the player's record to "player.fun" in the data folder, and reads it back. Failures go to the log.
namespace SaveController {

// Saves the record of the avatar on that object. A write that fails leaves the previous file whole.
void saveMyPlayer(const GameObject& playerObject, bool backupData = false);
// Whether there is a save file, readable or not.
bool hasSaveFile();
// Nothing when the file is missing or damaged; a damaged one is moved aside. Otherwise `player_data` is never null.
std::optional<MyPlayerData> loadMyPlayer(bool backupData = false);

// The bytes of a save file, and the record in them. `decode` throws FileError for bytes that hold none.
std::string encode(const std::shared_ptr<PlayerData>& record);
std::shared_ptr<PlayerData> decode(std::string_view bytes);

} // namespace SaveController
} // namespace game
