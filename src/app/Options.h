#pragma once

#include "platform/system/System.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What the command line says about where and on what the game runs.
struct LaunchOptions {
    // Empty means the user's own.
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    std::optional<platform::DeviceType> device;
};

// A further option of a program that hosts the game.
struct ExtraOption {
    std::string name;
    std::string help;
    // False refuses the value.
    std::function<bool(const std::string& value)> accept;
};

// The names that the command line gives to devices, and to the languages that a tool may choose.
const std::map<std::string, platform::DeviceType>& deviceNames();
const std::map<std::string, platform::Language>& languageCodes();

// Reads --data, --size, --device and `extras`. After --help it gives nothing; a fault throws std::invalid_argument.
std::optional<LaunchOptions> parseOptions(int argc, char** argv, const std::string& description,
                                          const std::vector<ExtraOption>& extras = {});

} // namespace game
