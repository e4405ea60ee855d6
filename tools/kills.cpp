/*
 * Checks that a save survives the death of the game at a random moment of writing it. makeSave
 * plays a short game in this process to get a first save. Each round then starts the real program
 * on that folder, waits until its log reports the save as loaded, asks it to quit, and kills it a
 * random moment after it begins to save. The save on disk must still decode to the same game, and
 * the next round continues from it.
 */
#include "core/Hub.h"
#include "data/PlayerData.h"
#include "data/SaveController.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "player/Dice.h"
#include "player/Player.h"
#include "support/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Two minutes for each single wait, not for a whole round.
constexpr int kPatienceMs = 120'000;
// A double holds this whole number exactly, so the balance can be compared with != after loading.
constexpr double kMoney = 12345;

void awaitInput(int descriptor, std::string_view what) {
    pollfd request{descriptor, POLLIN, 0};
    // 0 is a timeout and -1 a failure. A pipe whose writer has gone also counts as ready, and the
    // read that follows then finds the end.
    if (poll(&request, 1, kPatienceMs) != 1)
        throw std::runtime_error(format("waited in vain for {}", what));
}

// The game's own program, off the screen, with its log in a pipe. It is killed when this object goes.
class GameProcess {
public:
    explicit GameProcess(const std::string& folder) {
        // The game is looked for in the folder of this tool's own executable, whatever the working
        // directory is.
        const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("vessandrix");
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0)
            throw std::runtime_error("cannot start " + program);
        if (id_ == 0) {
            // The copy made by dup2 lacks the close-on-exec flag, so standard error stays open in
            // the game while both original ends close.
            dup2(ends[1], STDERR_FILENO);
            setenv("SDL_VIDEODRIVER", "offscreen", true);
            setenv("SDL_AUDIODRIVER", "dummy", true);
            execl(program.c_str(), program.c_str(), "--data", folder.c_str(), "--size", "426x240", nullptr);
            _exit(1);
        }
        // While this process held the writing end, reading the log would never come to an end
        // after the game had died.
        close(ends[1]);
        log_ = ends[0];
    }
    ~GameProcess() {
        kill(id_, SIGKILL);
        // Waits until the process is really gone, so that it no longer touches the folder when the
        // save is examined.
        waitpid(id_, nullptr, 0);
        close(log_);
        close(watch_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void awaitLoadedSave() const {
        // The text is collected over all reads, because the message may be split between two
        // blocks.
        for (std::string text; !contains(text, "File Player load success!");) {
            awaitInput(log_, "the save to load");
            char block[512];
            const ssize_t count = read(log_, block, sizeof block);
            text.append(block, std::max<ssize_t>(count, 0));
            if (count <= 0 || contains(text, "error: "))
                throw std::runtime_error("the game did not continue from its save:\n" + text);
        }
    }

    // Asks the game to quit, and returns as soon as it opens a file to save into.
    void beginSave(const std::string& folder) const {
        // The watch must stand before the signal goes out, or the game could open the file
        // unnoticed.
        inotify_add_watch(watch_, folder.c_str(), IN_OPEN);
        kill(id_, SIGTERM);
        awaitInput(watch_, "the game to save");
    }

private:
    pid_t id_ = 0;
    int log_ = -1;
    int watch_ = inotify_init1(IN_CLOEXEC);
};

void makeSave(const std::string& folder) {
    redirectLog([](std::string_view) {});
    Driver game({{.dataFolder = folder}});
    Player player(game);
    player.createHero(sex::female);
    player.waitUntil([] { return playerData().task_tutorial_number != 0; }, "the tutorial");
    // Set before the game quits, so that the save carries the sum that each round looks for.
    playerData().balance = kMoney;
    game.quit();
    redirectLog({});
}

// From a microsecond to some milliseconds, since a write takes the one and the flush the other.
void dawdle(Dice& dice) {
    const std::chrono::duration<double> delay(std::pow(10, dice.between(-6, -2.5)));
    // Spins instead of sleeping, since a sleep can overshoot the shortest delays many times over.
    for (const auto end = Clock::now() + delay; Clock::now() < end;) {
    }
}

void killWhileSaving(int times, std::uint64_t seed) {
    const TemporaryFolder folder;
    const std::string save = folder.path() + "/player.fun", unfinished = save + ".new";
    makeSave(folder.path());
    Dice dice(seed);
    int midWrite = 0;
    for (int round = 1; round <= times; ++round) {
        const fs::file_time_type start = fs::last_write_time(save);
        {
            GameProcess process(folder.path());
            process.awaitLoadedSave();
            usleep(static_cast<useconds_t>(dice.between(0, 100'000)));
            process.beginSave(folder.path());
            dawdle(dice);
        }
        // The unfinished file is there and the old save has not been replaced: the kill fell in
        // the middle of the write.
        midWrite += fs::exists(unfinished) && fs::last_write_time(save) == start;
        const auto record = SaveController::decode(Files::read(save));
        if (record->namePlayer != "Maya" || record->balance != kMoney)
            throw std::runtime_error(format("after kill {} the save is not that of the same game", round));
    }
    // The save left by the last kill has no further round to load it, so it is tried here.
    GameProcess(folder.path()).awaitLoadedSave();
    fmt::print("{} kills, {} of them with the new save unfinished; the game continued from a whole save each time\n",
               times, midWrite);
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    int times = 200;
    std::uint64_t seed = 1;
    CLI::App parser("Kills the game's process while it saves, again and again; see docs/robustness.md.");
    parser.add_option("--times", times, "how many kills")->check(CLI::PositiveNumber);
    parser.add_option("--seed", seed, "decides the moments");
    CLI11_PARSE(parser, argc, argv);
    try {
        game::killWhileSaving(times, seed);
        return 0;
    } catch (const std::exception& fault) {
        platform::logError(fault.what());
        return 1;
    }
}
