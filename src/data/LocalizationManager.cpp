/*
 * Picks Russian or English from the system's language, records the choice in the preferences, and
 * answers lookups from a table keyed by the English text. Loading fills the table first, then
 * raises `isReady` and calls the listeners, so a listener that asks for a text already gets the
 * new one.
 */
#include "data/LocalizationManager.h"

#include "platform/storage/Files.h"
#include "platform/storage/LanguageFile.h"
#include "platform/storage/Preferences.h"
#include "platform/system/System.h"

namespace game {
namespace {

constexpr char kEnglish[] = "en_US";

bool readsRussian(Language language) {
    return language == Language::russian || language == Language::ukrainian || language == Language::belarusian;
}

} // namespace

void LocalizationManager::setLanguage() {
    Preferences::setString("Language", readsRussian(System::language()) ? kRussian : kEnglish);
    Preferences::save();
    currentLanguage = Preferences::getString("Language");
    LoadLocalizedText(currentLanguage);
}

void LocalizationManager::LoadLocalizedText(const std::string& code) {
    // Any other code returns here with the table, `isReady` and the listeners untouched.
    if (code != kRussian)
        return;
    try {
        setTranslations(Files::read(Files::assetPath(format("Languages/{}.json", code))));
    } catch (const FileError& error) {
        logError(format("The language {} was not loaded: {}", code, error.what()));
        return;
    }
    Preferences::setString("Language", code);
    currentLanguage = Preferences::getString("Language");
    isReady = true;
    for (const auto& listener : OnLanguageChanged)
        listener();
}

void LocalizationManager::setTranslations(std::string_view json) {
    // Parsing comes before the clearing, so content that throws leaves the previous table intact.
    const LocalizationData data = parseLanguageFile(json);
    localizedText.clear();
    // Of duplicate keys the first one wins, since `try_emplace` does not overwrite.
    for (const auto& [key, value] : data.items)
        localizedText.try_emplace(key, value);
}

std::string LocalizationManager::locText(std::string_view text) const {
    return text.empty() ? "" : GetLocalizedValue(std::string(text));
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (const auto found = localizedText.find(key); found != localizedText.end())
        return found->second;
    // In English a miss is the normal case, so it is not reported.
    if (onMissing && currentLanguage == kRussian)
        onMissing(key);
    return key;
}

} // namespace game
