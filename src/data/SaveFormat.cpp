/*
 * Turns the player's record into the bytes of a save file and back, and restores on reading what
 * the record promises its users.
 */
#include "data/DefaultsData.h"
#include "data/Records.h"
#include "data/SaveController.h"
#include "platform/storage/nrbf/Decoder.h"
#include "platform/storage/nrbf/Encoder.h"

namespace game {

std::string SaveController::encode(const std::shared_ptr<PlayerData>& record) {
    return nrbf::Encoder::encode(MyPlayerData{record}, DefaultsData::saveLibrary);
}

std::shared_ptr<PlayerData> SaveController::decode(std::string_view bytes) {
    nrbf::Decoder decoder(bytes);
    const std::shared_ptr<PlayerData> record = decoder.decode<MyPlayerData>().player_data;
    if (!record)
        nrbf::refuse("it holds no player");
    // The decoder ends with this call, so the record must take over these objects.
    record->linkedRecords = decoder.weaklyHeld();
    // Decoded pointers replace the constructor's and may be null.
    if (!record->bankData)
        record->bankData = std::make_shared<Bank>();
    if (!record->jobData)
        record->jobData = std::make_shared<Job>();
    return record;
}

} // namespace game
