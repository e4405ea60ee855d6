#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace platform {

using StorageTest = EngineTest;
using testing::HasSubstr;

TEST_F(StorageTest, AFailedWriteLeavesTheFileWhole) {
    const std::string path = Files::dataPath("save");
    Files::write(path, "old");
    std::filesystem::create_symlink("/dev/full", path + ".new");
    EXPECT_THROW(Files::write(path, "new"), FileError);
    EXPECT_EQ(Files::read(path), "old");
}

TEST_F(StorageTest, MovingAsideNeverOverwrites) {
    const std::string path = Files::dataPath("save");
    Files::write(path, "first");
    const std::string first = Files::moveAside(path);
    Files::write(path, "second");
    EXPECT_EQ(Files::read(Files::moveAside(path)), "second");
    EXPECT_EQ(Files::read(first), "first");
}

TEST_F(StorageTest, PreferencesLastOnceSaved) {
    Preferences::setFloat("level", 0.3f);
    Preferences::setString("name", "Аня");
    Preferences::save();
    Preferences::setInt("unsaved", 1);
    Preferences::load();
    EXPECT_EQ(Preferences::getFloat("level"), 0.3f);
    EXPECT_EQ(Preferences::getString("name"), "Аня");
    EXPECT_EQ(Preferences::getInt("name"), 0);
    EXPECT_FALSE(Preferences::has("unsaved"));
}

TEST_F(StorageTest, DamageIsNamedInTheLogAndGivesTheDefaults) {
    const CapturedLog log;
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
