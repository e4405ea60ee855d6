/*
 * Plays the shortest full session: a new game, a walk to a door and a restart that must resume
 * there.
 */
#include "core/MyPlayer.h"
#include "data/PlayerData.h"
#include "support/PlayTest.h"

namespace game {

using SmokeTest = PlayTest;

TEST_F(SmokeTest, ANewCharacterWalksAndContinuesOnTheSameSpot) {
    beginNewGame();
    const Vec3 start = avatar().object().position();
    game.walk("id_d1_apartment_r_1");
    const Vec3 door = avatar().object().position();
    // Without a real walk, resuming at the starting point would pass too.
    EXPECT_GT(glm::distance(start, door), 1);

    game.restart();
    waitFor(hasAvatar);
    EXPECT_EQ(playerData().namePlayer, "Alex");
    EXPECT_LT(glm::distance(avatar().object().position(), door), 0.1f);
}

} // namespace game
