/*
 * Turns the `items` array of a language file into key and value pairs, in file order and with
 * duplicates kept.
 */
#include "platform/storage/LanguageFile.h"

#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace platform {

LocalizationData parseLanguageFile(std::string_view json) {
    try {
        const auto file = nlohmann::json::parse(json);
        LocalizationData data;
        // `get_ref` throws unless `items` is an array; plain iteration would accept an object too.
        for (const auto& item : file.at("items").get_ref<const nlohmann::json::array_t&>())
            data.items.push_back({item.at("key").get<std::string>(), item.at("value").get<std::string>()});
        return data;
    } catch (const nlohmann::json::exception& error) {
        throw FileError(std::string("not a language file: ") + error.what());
    }
}

} // namespace platform
