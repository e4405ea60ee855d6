#pragma once

#include <functional>
#include <string_view>

namespace platform {

// One line to the debug log, which is standard error unless redirected.
void logInfo(std::string_view line);
void logError(std::string_view line);

// Sends the log to `sink` instead; an empty one restores standard error.
void redirectLog(std::function<void(std::string_view line)> sink);

} // namespace platform
