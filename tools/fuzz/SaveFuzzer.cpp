#include "data/SaveController.h"
#include "platform/storage/Files.h"

// Any bytes are either refused, or give a record that can be saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    std::shared_ptr<PlayerData> record;
    try {
        record = SaveController::decode({reinterpret_cast<const char*>(data), size});
    } catch (const FileError&) {
        return 0;
    }
    SaveController::decode(SaveController::encode(record));
    return 0;
}
