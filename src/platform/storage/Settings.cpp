/*
 * Holds the settings as one JSON object that load replaces and that text, number and flag read
 * through lookUp, each passing its default and a phrase for the log.
 */
#include "platform/storage/Settings.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonFile.h"

namespace platform::Settings {
namespace {

constexpr std::string_view kFileName = "settings.json";

nlohmann::json values = nlohmann::json::object();

template <class Value>
Value lookUp(const std::string& name, const Value& fallback, std::string_view expected) {
    const auto found = values.find(name);
    if (found == values.end())
        return fallback;
    try {
        return found->get<Value>();
    } catch (const nlohmann::json::type_error&) {
        logError(format("{}: \"{}\" must be {}, using its default", Files::dataPath(kFileName), name, expected));
        // With the entry gone, later calls take the absent branch above, so a bad value, such as
        // the text "5" for a number, is logged once per load and not at each reading.
        values.erase(found);
        return fallback;
    }
}

} // namespace

std::string text(const std::string& name, const std::string& fallback) {
    return lookUp(name, fallback, "a text");
}

double number(const std::string& name, double fallback) {
    return lookUp(name, fallback, "a number");
}

bool flag(const std::string& name, bool fallback) {
    return lookUp(name, fallback, "true or false");
}

void load() {
    values = readJsonObject(kFileName);
}

} // namespace platform::Settings
