/*
 * Holds the common steps of the play tests on the game driver: starting a game as man or woman,
 * waiting for a condition, and tapping a target once nothing is in its way.
 */
#include "support/PlayTest.h"

#include "data/DefaultsData.h"
#include "data/PlayerData.h"

namespace game {

// Only the first error line is reported, cut from its marker to the end of that line.
PlayTest::~PlayTest() {
    if (const std::size_t error = log.text().find("error: "); errorsAreFailures && error != std::string::npos)
        ADD_FAILURE() << log.text().substr(error, log.text().find('\n', error) - error);
}

void PlayTest::beginNewGame(Hero hero) {
    if (hero == Hero::woman)
        game.tap("button_Gender_Right");
    game.tap("enteredName");
    game.type(hero == Hero::woman ? "Maya" : "Alex");
    game.tap("button_Begin");
    waitFor([] { return hasAvatar() && !DefaultsData::introMode; });
}

void PlayTest::beginFreePlay(Hero hero) {
    beginNewGame(hero);
    // Set before the restart, so that the game comes up outside the tutorial.
    playerData().task_tutorial_number = 0;
    game.restart();
    game.wait(3);
}

void PlayTest::waitFor(const std::function<bool()>& condition, double limitSeconds) {
    if (!game.waitUntil(condition, limitSeconds))
        throw DriverError(format("the condition did not come to hold in {} s", limitSeconds));
}

void PlayTest::tapWhenReady(const std::string& target, double limitSeconds) {
    constexpr double kGlanceSeconds = 0.2;
    // When time runs out, the tap is still tried.
    for (double waited = 0; waited < limitSeconds && !game.tapObstacle(target).empty(); waited += kGlanceSeconds)
        game.wait(kGlanceSeconds);
    game.tap(target);
}

} // namespace game
