#pragma once

#include "platform/system/Date.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class DeviceType { phone, tablet, desktop };
enum class OperatingSystem { desktop, android, ios };
enum class Language { english, russian, ukrainian, belarusian, other };

struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

// What the game may ask about the machine it runs on.
namespace System {

// Answers that options, the driver and tests give in the machine's place.
struct Overrides {
    std::optional<DeviceType> device;
    std::optional<Language> language;
    std::optional<DateTime> today;
    std::function<void(const std::string& url)> openUrl;
};
Overrides& overrides();

DeviceType deviceType();
OperatingSystem operatingSystem();
Language language();
std::string deviceName();
std::string applicationVersion();

// Midnight of the local date.
DateTime today();

// In pixels. Whoever owns the window keeps it current.
Screen screen();
void setScreenSize(int width, int height);

void openUrl(const std::string& url);

// Form style: a blank becomes "+", and every byte but letters, digits and "-_.~" becomes "%XX".
std::string escapeUrl(std::string_view text);

} // namespace System
} // namespace platform
