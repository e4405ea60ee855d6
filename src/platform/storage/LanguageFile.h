#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LocalizationItem {
    std::string key;
    std::string value;
};

// Reads {"items": [{"key": "...", "value": "..."}, ...]}, in order. Throws FileError for anything else.
std::vector<LocalizationItem> parseLanguageFile(std::string_view json);

} // namespace platform
