#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
};

// Reads {"items": [{"key": "...", "value": "..."}, ...]}, in order. Throws FileError for anything else.
LocalizationData parseLanguageFile(std::string_view json);

} // namespace platform
