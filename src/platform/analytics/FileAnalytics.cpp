/*
 * Turns each event into one JSON line and appends it to a file, taking the size from the stream
 * after the write. Above 64 KiB the file is rewritten with its newest lines. A failed write is
 * logged, so an event can be lost without the caller knowing.
 */
#include "platform/analytics/FileAnalytics.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/system/System.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {
namespace {

constexpr double kStartSeconds = 0.25;

std::string lineOf(const AnalyticsEvent& event) {
    nlohmann::ordered_json line{{"date", System::today().dateText()}, {"event", event.name}};
    if (!event.parameter.empty())
        std::visit([&](const auto& value) { line["parameters"][event.parameter] = value; }, event.value);
    // Bytes that aren't valid UTF-8 are replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

// Returns the file's new size.
std::size_t append(const std::string& path, const std::string& line) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!(file << line << std::flush))
        throw FileError("cannot write to " + path);
    return static_cast<std::size_t>(file.tellp());
}

void keepNewerHalf(const std::string& path) {
    const std::string lines = Files::read(path);
    // Of 70000 bytes at most 32768 are kept: the search for a line's end starts at 37232 and the
    // cut comes just after it, so no line is left torn.
    const std::size_t kept = std::min(lines.size(), FileAnalytics::kLargestFile / 2);
    Files::write(path, std::string_view(lines).substr(lines.find('\n', lines.size() - kept) + 1));
}

} // namespace

void FileAnalytics::checkAvailability(std::function<void(const std::string& fault)> onChecked) {
    callLater(kStartSeconds, [onChecked = std::move(onChecked)] {
        onChecked(Files::exists(Files::dataFolder()) ? "" : "there is no data folder");
    });
}

void FileAnalytics::log(const AnalyticsEvent& event) {
    const std::string path = Files::dataPath(kFileName);
    try {
        if (append(path, lineOf(event)) > kLargestFile)
            keepNewerHalf(path);
    } catch (const FileError& error) {
        logError(error.what());
    }
}

} // namespace platform
