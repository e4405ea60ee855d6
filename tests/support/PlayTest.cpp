/*
 * Steers the whole game through its driver: creates a hero, brings the game to a known state,
 * restarts it and waits for conditions to hold. waitFor throws when its time runs out, so a stuck
 * game fails the test instead of hanging it.
 */
#include "support/PlayTest.h"

#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "player/Player.h"
#include "world/BuildObject.h"

namespace game {

PlayTest::~PlayTest() {
    // The members still live here, so the log can be read. Only the first error is reported, up to
    // the end of its line.
    if (const std::size_t error = log.text().find("error: "); errorsAreFailures && error != std::string::npos)
        ADD_FAILURE() << log.text().substr(error, log.text().find('\n', error) - error);
}

void PlayTest::beginNewGame(sex gender) {
    Player(game).createHero(gender);
    waitFor([] { return hasAvatar() && !DefaultsData::introMode; });
}

void PlayTest::beginFreePlay(sex gender) {
    beginNewGame(gender);
    // Set before the relaunch, so that the game comes up without the tutorial.
    playerData().task_tutorial_number = 0;
    relaunch();
}

void PlayTest::relaunch() {
    constexpr double kSecondsToSettle = 3;
    game.restart();
    game.wait(kSecondsToSettle);
}

void PlayTest::crashAndRelaunch() {
    game.kill();
    relaunch();
}

BuildObject& PlayTest::building(const std::string& id) {
    return *sceneData().dict_builds.at(id);
}

void PlayTest::waitFor(const std::function<bool()>& condition, double limitSeconds) {
    if (!game.waitUntil(condition, limitSeconds))
        throw DriverError(format("the condition did not come to hold in {} s", limitSeconds));
}

void PlayTest::tapWhenReady(const std::string& target, double limitSeconds) {
    constexpr double kGlanceSeconds = 0.2;
    // An empty obstacle means that the target can be tapped. After the limit, about 100 glances by
    // default, the tap is tried anyway.
    for (double waited = 0; waited < limitSeconds && !game.tapObstacle(target).empty(); waited += kGlanceSeconds)
        game.wait(kGlanceSeconds);
    game.tap(target);
}

} // namespace game
