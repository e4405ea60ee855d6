/*
 * Reads a JSON object from the data folder, falling back to an empty one so that callers need not
 * handle a bad file.
 */
#include "platform/storage/JsonFile.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/storage/Files.h"

namespace platform {

nlohmann::json readJsonObject(std::string_view fileName) {
    const std::string path = Files::dataPath(fileName);
    if (!Files::exists(path))
        return nlohmann::json::object();
    try {
        nlohmann::json content = nlohmann::json::parse(Files::read(path));
        // Caught just below, so valid JSON such as `[1]` is logged and replaced like text that
        // fails to parse.
        if (!content.is_object())
            throw FileError("it does not hold a JSON object");
        return content;
    } catch (const std::exception& fault) {
        logError(format("{} is damaged, using the defaults: {}", path, fault.what()));
        return nlohmann::json::object();
    }
}

} // namespace platform
