/*
 * Sends each line to one shared sink, or to standard error while that is empty; errors take the
 * same path with a prefix.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

std::function<void(std::string_view)> currentSink;

} // namespace

void logInfo(std::string_view line) {
    // The length is printed explicitly because a string_view need not end in a null.
    if (currentSink)
        currentSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logError(std::string_view line) {
    logInfo("error: " + std::string(line));
}

void redirectLog(std::function<void(std::string_view line)> sink) {
    currentSink = std::move(sink);
}

} // namespace platform
