/*
 * Keeps the player's record in two separate files, the main save and a backup, chosen by
 * `backupData`. Saving takes the record from the avatar's `MyPlayer`, and loading returns it to
 * the caller without installing it. A `FileError` ends in the log rather than reaching the caller.
 */
#include "data/SaveController.h"

#include "core/MyPlayer.h"
#include "platform/storage/Files.h"

namespace game::SaveController {
namespace {

std::string savePath(bool backupData) {
    return Files::dataPath(backupData ? "player_backup.fun" : "player.fun");
}

// Out of the way of the next save, so that it can still be rescued.
void keepDamagedFile(const std::string& path) {
    // A failed move is only logged, so that `loadMyPlayer` can still return nothing instead of
    // throwing.
    try {
        logError("The save file was kept as " + Files::moveAside(path));
    } catch (const FileError& error) {
        logError(error.what());
    }
}

} // namespace

void saveMyPlayer(const GameObject& playerObject, bool backupData) {
    const MyPlayer* player = playerObject.get<MyPlayer>();
    if (!player || !player->player_data) {
        logError("The game was not saved: there is no player's record");
        return;
    }
    try {
        Files::write(savePath(backupData), encode(player->player_data));
        logInfo("Save Player");
    } catch (const FileError& error) {
        logError(format("The game was not saved: {}", error.what()));
    }
}

bool hasSaveFile() {
    // Looks at the main file alone; a backup by itself does not count.
    return Files::exists(savePath(false));
}

std::optional<MyPlayerData> loadMyPlayer(bool backupData) {
    const std::string path = savePath(backupData);
    if (!Files::exists(path)) {
        logInfo("Save file not found " + path);
        return std::nullopt;
    }
    try {
        MyPlayerData root{decode(Files::read(path))};
        logInfo("File Player load success!");
        return root;
    } catch (const FileError& error) {
        // There is no fallback to the other file: a caller who wants the backup must ask for it.
        logError(format("The save file {} could not be loaded: {}", path, error.what()));
        keepDamagedFile(path);
        return std::nullopt;
    }
}

} // namespace game::SaveController
