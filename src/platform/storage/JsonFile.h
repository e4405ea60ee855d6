#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace platform {

// The JSON object in a file of the data folder. A missing file gives an empty object; so does a damaged one, with a
// line in the log. For the storage layer's own sources only.
nlohmann::json readJsonObject(std::string_view fileName);

} // namespace platform
