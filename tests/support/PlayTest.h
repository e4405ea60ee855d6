#pragma once

#include "core/Hub.h"
#include "driver/Driver.h"
#include "support/CapturedLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {

// The whole game in an empty data folder, at the main menu. A test fails if the game logs an error, unless it clears
// `errorsAreFailures`.
class PlayTest : public testing::Test {
protected:
    enum class Hero { man, woman };

    ~PlayTest() override;

    // Makes a character and waits for the train to arrive. The tutorial runs.
    void beginNewGame(Hero hero = Hero::man);
    // The same, and ends the tutorial, so that the test has the game to itself.
    void beginFreePlay(Hero hero = Hero::man);

    // Runs until `condition` holds, and fails the test by throwing when it never does.
    void waitFor(const std::function<bool()>& condition, double limitSeconds = 60);
    // Waits until the target can be tapped, then taps it.
    void tapWhenReady(const std::string& target, double limitSeconds = 20);

    CapturedLog log;
    bool errorsAreFailures = true;
    TemporaryFolder folder;
    Driver game{{{.dataFolder = folder.path()}}};
};

} // namespace game
