#pragma once

#include <string>

// Values that the owner of an installation may change, in "settings.json" of the data folder. The game never writes
// that file. A setting that is absent has its default; so has one of the wrong type, with a line in the log.
namespace platform::Settings {

std::string text(const std::string& name, const std::string& fallback);
double number(const std::string& name, double fallback);
bool flag(const std::string& name, bool fallback);

// A damaged file gives a line in the log and the defaults.
void load();

} // namespace platform::Settings
