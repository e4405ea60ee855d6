#pragma once

#include "core/Hub.h"
#include "driver/Driver.h"
#include "platform/base/Text.h"
#include "support/CapturedLog.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace game {

class BuildObject;

// The whole game in an empty data folder, at the main menu. A test fails if the game logs an error, unless it clears
// `errorsAreFailures`.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override;

    // Makes a character and waits for the train to arrive. The tutorial runs.
    void beginNewGame(sex gender = sex::male);
    // The same, and ends the tutorial, so that the test has the game to itself.
    void beginFreePlay(sex gender = sex::male);

    // Quits, starts again and waits until the game has settled.
    void relaunch();
    // The same without quitting, so that only what was saved at once survives.
    void crashAndRelaunch();

    static BuildObject& building(const std::string& id);

    // The button is on the screen, and greyed out.
    bool disabled(const std::string& button) { return contains(game.tapObstacle(button), "disabled"); }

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
