/*
 * Plays one random game from a seed and turns the outcome into an exit code. main fills a Request
 * from the command line; survives sets up a Driver on a temporary folder, lets a Monkey play the
 * days asked for, quits the game and checks that no entities are left. An exception during play or
 * a leftover entity is printed with the seed, so that the run can be repeated; a run that passes
 * prints its figures.
 */
#include "player/Monkey.h"

#include "platform/base/Log.h"
#include "platform/scene/EntityTable.h"
#include "support/TemporaryFolder.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace game {
namespace {

struct Request {
    std::uint64_t seed = 1;
    int days = 30;
    bool trace = false;
    bool coverage = false;
    std::string picture;
    std::string save;
    Language language = Language::english;
    std::optional<platform::DeviceType> device;
    int width = 1280;
    int height = 720;
};

void report(const Request& request, const Monkey& monkey) {
    // An entry may have a count of 0, so the number of entries is the number of known buttons and
    // this is how many of them were pressed.
    const auto pressed = std::ranges::count_if(monkey.presses, [](const auto& entry) { return entry.second > 0; });
    fmt::print("seed {}: {} days in {} moves; {} of {} buttons; entities {} to {}, calls {} to {}, heap {} to {} KB\n",
               request.seed, request.days, monkey.movesMade, pressed, monkey.presses.size(), monkey.first.entities,
               monkey.most.entities, monkey.first.pendingCalls, monkey.most.pendingCalls, monkey.first.heapKilobytes,
               monkey.most.heapKilobytes);
    if (request.coverage)
        for (const auto& [button, count] : monkey.presses)
            fmt::print("{:6} {}\n", count, button);
}

bool survives(const Request& request) {
    // Declared before the game, so it is destroyed after it and the folder exists for as long as
    // the game may use it.
    const TemporaryFolder folder;
    if (!request.save.empty())
        std::filesystem::copy(request.save, folder.path(), std::filesystem::copy_options::recursive);
    Driver::Options options{{.dataFolder = folder.path()}};
    // The game and the monkey get different seeds from the one number: 3 gives 3000 to the game
    // and 3 to the monkey.
    options.seed = request.seed * 1000;
    // A fixed date keeps the day on which the tool runs from changing what a seed plays.
    options.date = DateTime::fromDate(2027, 1, 1);
    options.language = request.language;
    options.device = request.device;
    options.width = request.width;
    options.height = request.height;
    Driver game(options);
    Monkey monkey(game, request.seed);
    if (request.trace)
        monkey.onMove = [](const std::string& move) { fmt::print(stderr, "{}\n", move); };
    // Caught here and not in main, because the picture needs the game while it still exists.
    try {
        monkey.play(request.days);
    } catch (const std::exception& fault) {
        fmt::print("seed {}: FAILED: {}\n", request.seed, fault.what());
        if (!request.picture.empty())
            game.shot(request.picture);
        return false;
    }
    game.quit();
    // Counted after quit, while the game and monkey objects are still in scope, so quit itself has
    // to bring the number down to 0.
    if (liveEntityCount() != 0) {
        fmt::print("seed {}: FAILED: {} entities outlive the game\n", request.seed, liveEntityCount());
        return false;
    }
    report(request, monkey);
    return true;
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    game::Request request;
    CLI::App parser("Plays Vessandrix at random and fails at the first fault; see docs/robustness.md.");
    parser.add_option("--seed", request.seed, "the same seed plays the same game");
    parser.add_option("--days", request.days, "how many game days to play")->check(CLI::PositiveNumber);
    parser.add_flag("--trace", request.trace, "print every move to standard error");
    parser.add_flag("--coverage", request.coverage, "print how often each button was pressed");
    parser.add_option("--picture", request.picture, "a PNG file for the screen at a fault");
    parser.add_option("--save", request.save, "a data folder whose game to play on; it is copied and left as it is")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--language", request.language, "en or ru, at the first launch")
        ->transform(CLI::CheckedTransformer(game::languageCodes()));
    parser.add_option("--device", request.device, "phone, tablet or desktop")
        ->transform(CLI::CheckedTransformer(game::deviceNames()));
    parser.add_option("--width", request.width, "of the screen at the first launch")->check(CLI::Range(240, 8192));
    parser.add_option("--height", request.height, "of the screen at the first launch")->check(CLI::Range(240, 8192));
    // Returns from main by itself on --help or on an option that does not fit.
    CLI11_PARSE(parser, argc, argv);
    // A fault in play fails the seed; anything else, such as a save that cannot be copied, is named here.
    try {
        // A failed seed and an error outside of play both end with 1; the text printed tells them
        // apart.
        return game::survives(request) ? 0 : 1;
    } catch (const std::exception& fault) {
        platform::logError(fault.what());
        return 1;
    }
}
