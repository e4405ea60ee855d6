/*
 * Turns the command line into LaunchOptions. Its own options and the caller's extras go into one
 * table of name, help and check, and each entry becomes a parser option whose check runs while the
 * arguments are parsed. A refused value becomes a parse error, which leaves parseOptions as
 * std::invalid_argument, so callers need not know the parser library.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace game {
namespace {

using platform::DeviceType;

constexpr int kMinSide = 240;
constexpr int kMaxSide = 8192;

bool readSize(const std::string& text, LaunchOptions& options) {
    char rest = 0;
    // The trailing %c catches anything after the height: "1280x720" reads two fields and passes,
    // "1280x720p" reads three and is refused. At most five digits a side keep the numbers within
    // int. The fields may be overwritten even on refusal, which is harmless because parseOptions
    // then throws.
    return std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2 &&
           std::min(options.width, options.height) >= kMinSide && std::max(options.width, options.height) <= kMaxSide;
}

bool readDevice(const std::string& name, LaunchOptions& options) {
    const auto found = deviceNames().find(name);
    if (found != deviceNames().end())
        options.device = found->second;
    return found != deviceNames().end();
}

} // namespace

const std::map<std::string, DeviceType>& deviceNames() {
    static const std::map<std::string, DeviceType> names = {
        {"phone", DeviceType::phone}, {"tablet", DeviceType::tablet}, {"desktop", DeviceType::desktop}};
    return names;
}

const std::map<std::string, platform::Language>& languageCodes() {
    static const std::map<std::string, platform::Language> codes = {{"en", platform::Language::english},
                                                                    {"ru", platform::Language::russian}};
    return codes;
}

std::optional<LaunchOptions> parseOptions(int argc, char** argv, const std::string& description,
                                          const std::vector<ExtraOption>& extras) {
    LaunchOptions options;
    std::vector<ExtraOption> checked = {{"--size", "WIDTHxHEIGHT in pixels, each from 240 to 8192",
                                         [&options](const std::string& value) { return readSize(value, options); }},
                                        {"--device", "phone, tablet or desktop",
                                         [&options](const std::string& value) { return readDevice(value, options); }}};
    checked.insert(checked.end(), extras.begin(), extras.end());

    CLI::App parser(description);
    parser.add_option("--data", options.dataFolder, "the folder of the save, the preferences and settings.json");
    for (const ExtraOption& option : checked) {
        // Holds a reference into `checked`, so that vector must not grow from here on and must
        // outlive the parser.
        const auto take = [&option](const std::string& value) {
            if (!option.accept(value))
                throw CLI::ValidationError(option.name + " takes " + option.help + ", not \"" + value + "\"");
        };
        parser.add_option_function<std::string>(option.name, take, option.help);
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so this handler has to stay ahead of the general
        // one.
        std::fputs(parser.help().c_str(), stdout);
        return std::nullopt;
    } catch (const CLI::ParseError& fault) {
        throw std::invalid_argument(fault.what());
    }
    return options;
}

} // namespace game
