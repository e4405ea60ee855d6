/*
 * Checks that files outlive failed, simultaneous and obstructed writes, and that preferences and
 * settings cope with damaged ones. The tests count on Files::write filling a neighbour whose name
 * ends in ".new" before it replaces the file, and make it fail by placing something at that name.
 * Preferences change in memory only, until save() writes them, and load() goes back to what was
 * written.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

namespace platform {

using StorageTest = EngineTest;
using testing::HasSubstr;

TEST_F(StorageTest, AFailedWriteLeavesTheFileWhole) {
    const std::string path = Files::dataPath("save");
    Files::write(path, "old");
    // On Linux /dev/full can be opened but refuses data as a full disk would, so it is the writing
    // that fails.
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_THROW(Files::write(path, "new"), FileError);
    EXPECT_EQ(Files::read(path), "old");
}

// As two copies of the game on one data folder do.
TEST_F(StorageTest, WritersAtOnceEachLeaveAWholeFile) {
    const std::string path = Files::dataPath("save");
    // Each write is 262144 bytes of one letter, so a short file or a mix of letters gives away a
    // torn write.
    const auto writeOften = [&path](char letter) {
        for (int time = 0; time < 100; ++time)
            Files::write(path, std::string(std::size_t(1) << 18, letter));
    };
    // The file has to exist before the first read, which may come ahead of both threads.
    Files::write(path, std::string(std::size_t(1) << 18, 'a'));
    // Both threads are joined at the end of the block, before the path that they refer to is gone.
    std::jthread first(writeOften, 'a'), second(writeOften, 'b');
    for (int time = 0; time < 100; ++time) {
        const std::string bytes = Files::read(path);
        ASSERT_EQ(bytes.size(), std::size_t(1) << 18);
        ASSERT_EQ(std::ranges::count(bytes, bytes.front()), bytes.size());
    }
}

TEST_F(StorageTest, AFolderInTheWayOfAWriteIsNamed) {
    const std::string path = Files::dataPath("save");
    std::filesystem::create_directory(path + ".new");
    try {
        Files::write(path, "new");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("save.new"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(path + ".new"));
}

TEST_F(StorageTest, ADataFolderDeletedWhileTheGameRunsIsMadeAgain) {
    const std::string path = Files::dataPath("save");
    Files::write(path, "old");
    std::filesystem::remove_all(Files::dataFolder());
    Files::write(path, "new");
    EXPECT_EQ(Files::read(path), "new");
}

TEST_F(StorageTest, MovingAsideNeverOverwrites) {
    const std::string path = Files::dataPath("save");
    Files::write(path, "first");
    const std::string first = Files::moveAside(path);
    Files::write(path, "second");
    // The second file has to get another path than the first, which is read again to prove it.
    EXPECT_EQ(Files::read(Files::moveAside(path)), "second");
    EXPECT_EQ(Files::read(first), "first");
}

TEST_F(StorageTest, PreferencesLastOnceSaved) {
    Preferences::setFloat("level", 0.3f);
    Preferences::setString("name", "Аня");
    Preferences::save();
    Preferences::setInt("unsaved", 1);
    Preferences::load();
    // Exact equality holds only if the file keeps enough digits of the float.
    EXPECT_EQ(Preferences::getFloat("level"), 0.3f);
    EXPECT_EQ(Preferences::getString("name"), "Аня");
    // A text asked for as a number gives 0.
    EXPECT_EQ(Preferences::getInt("name"), 0);
    EXPECT_FALSE(Preferences::has("unsaved"));
}

TEST_F(StorageTest, DamageIsNamedInTheLogAndGivesTheDefaults) {
    const CapturedLog log;
    // This file breaks off and is lost as a whole. In the settings only the address, which is of
    // the wrong kind, falls back, and the limit is still read.
    Files::write(Files::dataPath("preferences.json"), "{\"level\": ");
    Files::write(Files::dataPath("settings.json"), R"({"address": 5, "limit": 7})");
    Preferences::load();
    Settings::load();
    EXPECT_FALSE(Preferences::has("level"));
    EXPECT_EQ(Settings::text("address", "none"), "none");
    EXPECT_EQ(Settings::number("limit", 1), 7);
    EXPECT_THAT(log.text(), HasSubstr("preferences.json is damaged"));
    EXPECT_THAT(log.text(), HasSubstr("settings.json: \"address\" must be a text"));
}

} // namespace platform
