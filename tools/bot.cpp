/*
 * Plays a life through the driver up to a chosen goal list and prints progress to standard output.
 * The command line fills the options, play launches a driver from them, and a Climber does the
 * playing and calls back as lists are finished. A failure is reported where it happens and then
 * thrown on to main, which turns it into exit code 1.
 */
#include "core/Hub.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "platform/scene/Time.h"
#include "player/Climber.h"
#include "support/TemporaryFolder.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace game {
namespace {

constexpr double kSecondsPerHour = 3600;

struct BotOptions {
    std::uint64_t seed = 1;
    std::string gender = "male";
    int effort = Climber::kFullEffort;
    int lastList = Climber::kLastList;
    bool verbose = false;
    std::string dataFolder;
    std::string pictureOfFailure;
    Language language = Language::english;
    std::optional<platform::DeviceType> device;
};

// Reads the player's record, so a life must have begun. The flush at the end lets a long run be
// followed line by line.
void report(const std::string& event) {
    const PlayerData& record = playerData();
    std::cout << format("day {:3} {}  {:8.0f}$  {}", record.day, GlobalFunctions::getTimeText(record.timeValue),
                        record.balance, event)
              << std::endl;
}

void play(const BotOptions& options) {
    // Declared before the driver so that it outlives it: the game may still use the folder until
    // the driver is gone.
    const platform::TemporaryFolder scratch;
    Driver::Options launch;
    launch.dataFolder = options.dataFolder.empty() ? scratch.path() : options.dataFolder;
    launch.seed = options.seed;
    launch.language = options.language;
    launch.device = options.device;
    Driver driver(launch);

    Climber climber(driver, options.effort);
    climber.onListFinished = [](int number) { report(format("list {} is finished", number)); };
    if (options.verbose)
        climber.onAchievement = report;
    try {
        // The value is present for the two words that the parser lets through; any other text
        // would throw here.
        climber.beginLife(enumFromName<sex>(options.gender).value());
        climber.finishList(options.lastList);
    } catch (const DriverError&) {
        // The game can get stuck before there is a character, and then there is no record to
        // report from.
        if (hasAvatar())
            report("stuck");
        if (!options.pictureOfFailure.empty())
            driver.shot(options.pictureOfFailure);
        // The picture had to be taken first, because unwinding destroys the driver and the screen
        // with it.
        throw;
    }
    // Game time, not the time the bot took: 5400 seconds print as 1.5 hours.
    report(format("{:.1f} hours of play", platform::Time::now() / kSecondsPerHour));
    driver.quit();
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    game::BotOptions options;
    CLI::App parser("Plays Vessandrix from a new game to its last goal list, through the screen alone.");
    parser.add_option("--seed", options.seed, "of the game's chance");
    parser.add_option("--sex", options.gender, "of the character")->check(CLI::IsMember({"male", "female"}));
    parser.add_option("--effort", options.effort, "the percentage of each shift's plan to do")
        ->check(CLI::Range(75, game::Climber::kFullEffort));
    // The upper limit is read now, before parsing, while the option still holds its default, the
    // last list.
    parser.add_option("--lists", options.lastList, "stop after this goal list")->check(CLI::Range(1, options.lastList));
    parser.add_flag("--verbose", options.verbose, "tell of every purchase and new job too");
    parser.add_option("--data", options.dataFolder, "an empty folder in which to keep the save");
    parser.add_option("--shot", options.pictureOfFailure, "a PNG file for the screen on which it gets stuck");
    parser.add_option("--language", options.language, "en or ru")
        ->transform(CLI::CheckedTransformer(game::languageCodes()));
    parser.add_option("--device", options.device, "phone, tablet or desktop")
        ->transform(CLI::CheckedTransformer(game::deviceNames()));
    CLI11_PARSE(parser, argc, argv);

    // Standard output is kept for the report; of the log, just the error lines pass, to standard
    // error.
    platform::redirectLog([](std::string_view line) {
        if (line.starts_with("error: "))
            std::cerr << line << '\n';
    });
    try {
        game::play(options);
        return 0;
    } catch (const std::exception& fault) {
        platform::logError(fault.what());
        return 1;
    }
}
