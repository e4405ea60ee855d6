#pragma once

#include <functional>
#include <string>
#include <vector>

// Scenes by name. A scene is a list of building steps. What the steps create at the top of the hierarchy stays asleep,
// unseen by look-ups and without call-backs, until the last step is done, so a step can wire its components at
// leisure. Then the previous scene is destroyed, but for what is kept across scenes, and the new one wakes: creation
// call-backs in hierarchy order, then starts in the same order.
namespace platform::Scenes {

using Steps = std::vector<std::function<void()>>;

// `plan` is asked for the steps anew at each load.
void define(const std::string& name, std::function<Steps()> plan);

// Builds the whole scene at the start of the next frame. An unknown name throws std::invalid_argument.
void load(const std::string& name);
// Builds it one step a frame, while the current scene goes on.
void loadGradually(const std::string& name);

bool loading();
// The share of the current load's steps that is done, from 0 to 1.
float progress();

const std::string& activeName();

} // namespace platform::Scenes
