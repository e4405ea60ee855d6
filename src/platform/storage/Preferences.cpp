/*
 * Keeps the preferences as one JSON object in memory: load replaces it from the file, the getters
 * and setters work on it alone, and save writes it back. The flag unsaved ties these together: a
 * setter raises it when a value changes, and only a load or a successful write lowers it.
 */
#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/base/Rounding.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonFile.h"

namespace platform::Preferences {
namespace {

using nlohmann::json;

constexpr std::string_view kFileName = "preferences.json";

json values = json::object();
bool unsaved = false;

const json& lookUp(const std::string& key) {
    static const json absent;
    const auto found = values.find(key);
    return found == values.end() ? absent : *found;
}

void set(const std::string& key, json value) {
    // Compared before the old value is overwritten. Once raised the flag stays up, so setting 6
    // twice still leaves a write to do.
    unsaved = unsaved || lookUp(key) != value;
    values[key] = std::move(value);
}

} // namespace

bool has(const std::string& key) {
    return values.contains(key);
}

int getInt(const std::string& key) {
    const json& value = lookUp(key);
    return value.is_number() ? truncateToInt(value.get<double>()) : 0;
}

float getFloat(const std::string& key) {
    const json& value = lookUp(key);
    return value.is_number() ? value.get<float>() : 0;
}

std::string getString(const std::string& key) {
    const json& value = lookUp(key);
    return value.is_string() ? value.get<std::string>() : "";
}

void setInt(const std::string& key, int value) {
    set(key, value);
}

void setFloat(const std::string& key, float value) {
    set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void load() {
    values = readJsonObject(kFileName);
    // Only plain values belong here, and writing deeply nested ones back could exhaust the stack.
    for (auto entry = values.begin(); entry != values.end();)
        entry = entry->is_structured() ? values.erase(entry) : std::next(entry);
    unsaved = false;
}

void save() {
    if (!unsaved)
        return;
    try {
        // Text that is not valid UTF-8 gets replacement characters; a strict dump would throw an
        // error of the JSON library, which the handler below does not catch.
        Files::write(Files::dataPath(kFileName), values.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
        // Not reached when the write throws, so the next save tries again.
        unsaved = false;
    } catch (const FileError& fault) {
        logError(fault.what());
    }
}

} // namespace platform::Preferences
