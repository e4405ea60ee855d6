#pragma once

#include <string>

namespace game {

class Driver;

// Carries out one line of the driver's language and gives its answer, one line of JSON. See docs/driver.md.
std::string runCommand(Driver& driver, const std::string& line);

} // namespace game
