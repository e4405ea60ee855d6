/*
 * Runs the game as a process that reads commands line by line from standard input and writes an
 * answer line for each. The options are read first, then one driver serves the whole session until
 * the input ends or the game has quit.
 */
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "platform/system/Heap.h"

#include <charconv>
#include <iostream>

namespace game {
namespace {

std::optional<Driver::Options> readOptions(int argc, char** argv) {
    Driver::Options options;
    const auto seed = [&options](const std::string& text) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
        // The text must be used up: "12x" stops at the x and is refused. The end may be read
        // because a std::string closes with a zero.
        return error == std::errc() && *end == 0;
    };
    const auto language = [&options](const std::string& code) {
        const auto found = languageCodes().find(code);
        if (found != languageCodes().end())
            options.language = found->second;
        return found != languageCodes().end();
    };
    const auto date = [&options](const std::string& text) {
        return (options.date = DateTime::parse(text)).has_value();
    };

    const std::optional<LaunchOptions> launch = parseOptions(
        argc, argv, "Plays Vessandrix by commands from standard input; see docs/driver.md.",
        {{"--seed", "a whole number", seed}, {"--language", "en or ru", language}, {"--date", "YYYY-MM-DD", date}});
    if (!launch)
        return std::nullopt;
    if (launch->dataFolder.empty())
        throw std::invalid_argument("--data is required");
    // Assigns just the base part, so the seed, language and date that the callbacks stored stay as
    // they are.
    static_cast<LaunchOptions&>(options) = *launch;
    return options;
}

void drive(const Driver::Options& options) {
    Driver driver(options);
    // Whether the game runs is asked first, so that after a quit no further line is waited for.
    for (std::string line; driver.running() && std::getline(std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        // Blank lines get no answer. The flush matters to a program that waits at the other end of
        // a pipe.
        if (!line.empty())
            std::cout << runCommand(driver, line) << std::endl;
    }
    // Does no harm after a quit command, since the driver then has no engine to notify.
    driver.quit();
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    platform::useLargePagesForHeap();
    try {
        if (const auto options = game::readOptions(argc, argv))
            game::drive(*options);
        return 0;
    } catch (const std::exception& fault) {
        platform::logError(fault.what());
        return 1;
    }
}
