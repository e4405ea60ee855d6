/*
 * Answers questions about the device, language, date and screen, and opens and escapes URLs. Where
 * overrides() holds a value, it goes before what SDL or the C library reports. The values are read
 * anew at each call, so an override takes effect at once; only the screen size is stored, by
 * setScreenSize().
 */
#include "platform/system/System.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <ctime>

namespace platform::System {
namespace {

Screen currentScreen;

float typicalDpi(DeviceType device) {
    switch (device) {
    case DeviceType::phone: return 400;
    case DeviceType::tablet: return 220;
    case DeviceType::desktop: break;
    }
    return 96;
}

} // namespace

Overrides& overrides() {
    static Overrides values;
    return values;
}

DeviceType deviceType() {
    if (overrides().device)
        return *overrides().device;
    // operatingSystem() reads the override itself and does not call back here, so the two cannot
    // recurse without end.
    if (operatingSystem() == OperatingSystem::desktop)
        return DeviceType::desktop;
    return SDL_IsTablet() ? DeviceType::tablet : DeviceType::phone;
}

OperatingSystem operatingSystem() {
    // A desktop that is told to act as a phone or a tablet acts as an Android one.
    const std::string_view name = SDL_GetPlatform();
    if (name == "iOS")
        return OperatingSystem::ios;
    // With no override, value_or gives desktop and only the platform's name decides. iOS has been
    // answered above, so an override does not turn it into Android.
    const bool mobile = name == "Android" || overrides().device.value_or(DeviceType::desktop) != DeviceType::desktop;
    return mobile ? OperatingSystem::android : OperatingSystem::desktop;
}

Language language() {
    if (overrides().language)
        return *overrides().language;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Copied before the list is freed, since the language string belongs to it. No list or no
    // language counts as English.
    const std::string code = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return code == "en"   ? Language::english
           : code == "ru" ? Language::russian
           : code == "uk" ? Language::ukrainian
           : code == "be" ? Language::belarusian
                          : Language::other;
}

std::string deviceName() {
    utsname machine{};
    return uname(&machine) == 0 ? machine.nodename : SDL_GetPlatform();
}

std::string applicationVersion() {
    return APP_VERSION;
}

DateTime today() {
    // The kind is set to local whatever the override carries, as for the real date below.
    if (overrides().today)
        return {overrides().today->ticks, DateTime::Kind::local};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: January 2027 is 127 and 0.
    return {DateTime::fromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).ticks, DateTime::Kind::local};
}

Screen screen() {
    // The density follows from the device type; the one in currentScreen is not used.
    return {currentScreen.width, currentScreen.height, typicalDpi(deviceType())};
}

void setScreenSize(int width, int height) {
    currentScreen = {width, height};
}

void openUrl(const std::string& url) {
    if (overrides().openUrl)
        overrides().openUrl(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        logError(format("cannot open {}: {}", url, SDL_GetError()));
}

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // Bytes from 128 up are parts of UTF-8 characters and must be escaped one by one: "é"
        // becomes "%C3%A9".
        if ((code < 128 && SDL_isalnum(code)) || contains("-_.~", {&byte, 1}))
            escaped += byte;
        else
            escaped += byte == ' ' ? "+" : format("%{:02X}", code);
    }
    return escaped;
}

} // namespace platform::System
