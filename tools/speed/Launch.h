#pragma once

#include <string>

namespace game {

// Given as the first argument, followed by a data folder, it makes this program `launchAndWalk`.
inline constexpr const char* kLaunchOption = "--launch";

// Runs the saved game as the real program does, but off the screen, until a frame of the walking avatar is drawn.
[[noreturn]] void launchAndWalk(const std::string& dataFolder);

// The seconds that `launchAndWalk` takes in a fresh process, whose graphics driver keeps its compiled shaders in
// `shaderFolder`.
double timeLaunch(const std::string& dataFolder, const std::string& shaderFolder);

} // namespace game
