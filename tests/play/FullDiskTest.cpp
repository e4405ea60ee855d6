/*
 * Makes every write beyond 100 bytes fail, plays past midnight, and checks that the failed save is
 * reported and the old one survives unchanged. FullDisk sets the limit for its own scope, so
 * saving can be tried again after it.
 */
#include "data/PlayerData.h"
#include "platform/storage/Files.h"
#include "player/Player.h"
#include "support/ClockTest.h"

#include <sys/resource.h>

#include <csignal>

namespace game {
namespace {

// While it lives, no file can grow beyond its first bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered; with the hard one untouched, the destructor may raise it
        // again.
        const rlimit full{.rlim_cur = 100, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Ignored before the constructor body sets the limit, since SIGXFSZ would otherwise end the
    // process instead of letting the write fail.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

using Saving = ClockTest;

TEST_F(Saving, WithAFullDiskTheGamePlaysOnAndKeepsTheOldSave) {
    errorsAreFailures = false;
    hub().SaveAllData();
    const std::string path = Files::dataPath("player.fun");
    const std::string oldSave = Files::read(path);
    int dayReached = 0;
    {
        const FullDisk full;
        Player player(game);
        player.enter(Player::nearest(typeBuilds::park));
        player.goOut();
        passMidnight();
        // Noted before the restart, which goes back to the saved day 1.
        dayReached = playerData().day;
        game.restart();
        waitFor(hasAvatar);
    }
    EXPECT_EQ(dayReached, 2);
    EXPECT_TRUE(contains(log.text(), "error: The game was not saved"));
    EXPECT_TRUE(Files::read(path) == oldSave);
    EXPECT_FALSE(Files::exists(path + ".new"));
    EXPECT_EQ(playerData().day, 1);

    passMidnight();
    EXPECT_EQ(savedRecord()->day, 2) << "saving works again once there is room";
}

} // namespace
} // namespace game
