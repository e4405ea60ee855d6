/*
 * Plays one life through the goal lists, then restarts the game to check that the last finished
 * list and the balance come back unchanged.
 */
#include "data/Records.h"
#include "player/Climber.h"
#include "support/PlayTest.h"

namespace game {
namespace {

// Only an optimised build lives the whole life in reasonable time.
#ifdef NDEBUG
constexpr int kLists = Climber::kLastList;
constexpr int kDaysAllowed = 180;
#else
constexpr int kLists = 5;
constexpr int kDaysAllowed = 7;
#endif

using WholeLifeTest = PlayTest;

TEST_F(WholeLifeTest, TheGoalListsAreFinishedThroughTheScreenAlone) {
    Climber climber(game);
    climber.beginLife(sex::female);
    climber.finishList(kLists);
    EXPECT_LE(playerData().day, kDaysAllowed);

    // Read before the restart, so the exact comparison below catches a reward that is paid again
    // on loading.
    const double balance = playerData().balance;
    game.restart();
    waitFor(hasAvatar);
    game.wait(5);
    EXPECT_TRUE(playerData().setsOfGoals.at(format("task_d_1_{}", kLists))->completed);
    EXPECT_EQ(playerData().balance, balance);
    EXPECT_FALSE(game.find("button_closeReward"));
}

} // namespace
} // namespace game
