/*
 * Renders each piece in a table and writes it as a WAV file named after its entry, one after
 * another. The first file error is logged and ends the program with status 1, so the pieces after
 * it are not written.
 */
#include "Pieces.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

// Writes the game's music and effects into assets/sounds.
int main() {
    using namespace sounds;
    const std::pair<std::string, Track (*)()> pieces[] = {{"music", music},      {"click", click},   {"swipe", swipe},
                                                          {"drop", drop},        {"cheers", cheers}, {"whoosh", whoosh},
                                                          {"complete", complete}};
    try {
        for (const auto& [name, compose] : pieces)
            platform::Files::write(platform::Files::assetPath("sounds/" + name + ".wav"), compose().wavBytes());
        return 0;
    } catch (const platform::FileError& fault) {
        platform::logError(fault.what());
        return 1;
    }
}
