/*
 * Holds the Russian language file to the texts that the game shows, in both directions, and tries
 * the scanner that finds them on a small sample. The first test gathers its texts from the
 * sources, the district's table and the names of an enum, each with its place for the failure
 * message. It then compares them with the file's keys.
 */
#include "platform/storage/LanguageFile.h"

#include "data/Enums.h"
#include "data/Phrases.h"
#include "platform/storage/Files.h"
#include "scenes/district/DistrictTable.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace game {
namespace {

using testing::Key;

// Everything in src/ but the platform, which has no texts.
Sources gameSources() {
    namespace fs = std::filesystem;
    // canonical drops a trailing separator, which parent_path would otherwise take off instead of
    // the folder's name.
    const fs::path root = fs::canonical(Files::assetsFolder()).parent_path() / "src";
    Sources sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        if (const std::string path = entry.path().lexically_relative(root);
            entry.is_regular_file() && !path.starts_with("platform/"))
            sources[path] = Files::read(entry.path());
    return sources;
}

TEST(RussianFile, HasEveryTextOfTheGameOnceAndNoOther) {
    std::map<std::string, std::string> texts = phrasesIn(gameSources());
    for (const Lot& lot : loadDistrictTable())
        if (!lot.building.idBuild.empty())
            texts.try_emplace(lot.building.nameOfPlace, "the district's table");
    // Relies on the enumerators from bar to cinema following each other without a gap.
    for (int branch = int(TypeBranch::bar); branch <= int(TypeBranch::cinema); ++branch)
        texts.try_emplace(enumName(TypeBranch(branch)), "the tutorial's choices");

    // The parsed items keep repeated keys, so a failed insertion reveals a duplicate.
    std::set<std::string> keys;
    for (const auto& [key, value] : parseLanguageFile(Files::read(Files::assetPath("Languages/ru_RU.json"))).items) {
        EXPECT_TRUE(texts.contains(key)) << "unused: \"" << key << '"';
        EXPECT_TRUE(keys.insert(key).second) << "twice: \"" << key << '"';
        EXPECT_NE(value, "") << "empty: \"" << key << '"';
    }
    for (const auto& [text, place] : texts)
        EXPECT_TRUE(keys.contains(text)) << "missing from assets/Languages/ru_RU.json: \"" << text << "\" of " << place;
}

TEST(RussianFile, TheScanTellsTextsFromNames) {
    // "Shared" counts through the header's `label`, "Local" through the lambda's. "Part" lies in
    // an inner call, and "Not marked" comes after the marked declaration has ended. The digit
    // separator and the quoted quotation mark must not open a string.
    const Sources sources = {
        {"Kit.h", "Widget addKey(std::string name, std::string label) const;"},
        {"Screen.cpp", R"(
            // locText("In a comment")
            // Translated later.
            constexpr Row kRows[] = {{"Row", "icon-name", "Object_1", "ObjectName", 1'000, '"'}};
            constexpr Row kOthers[] = {{"Not marked"}};
            void build() {
                const auto addPart = [&](int size, const char* label) {};
                addPart(sizeOf("Part", 2), "Local");
                page.addKey("Name", "Shared").named("Other");
                show(locText(on ? "Two\n" "lines" : "Say \"no\""), "Title");
            })"},
    };
    EXPECT_THAT(phrasesIn(sources),
                testing::ElementsAre(Key("Local"), Key("Row"), Key("Say \"no\""), Key("Shared"), Key("Two\nlines")));
}

} // namespace
} // namespace game
