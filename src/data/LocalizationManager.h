#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace game {

// Chooses the language when it is created, and translates the game's English texts from that language's file. Its
// object carries the tag `kTag`, by which `GlobalFunctions::locText` finds it.
class LocalizationManager final : public Component {
public:
    static constexpr char kTag[] = "LocalizationManager";
    static constexpr char kRussian[] = "ru_RU";

    // "ru_RU" or "en_US".
    std::string currentLanguage;

    // Set once a language file has been loaded.
    static inline bool isReady = false;
    // Told after a language file has been loaded.
    std::vector<std::function<void()>> OnLanguageChanged;
    // Told of each text that is asked for in Russian and has no translation, for those who check the file.
    static inline std::function<void(const std::string&)> onMissing;

    void onCreate() override { setLanguage(); }

    // Follows the system's language.
    void setLanguage();
    // Only Russian has a file. One that cannot be read leaves the texts in English.
    void LoadLocalizedText(const std::string& code);
    // Takes the translations from the content of a language file; throws FileError when it is none.
    void setTranslations(std::string_view json);

    // The translation, or the text itself.
    std::string locText(std::string_view text) const;

private:
    std::string GetLocalizedValue(const std::string& key) const;

    std::unordered_map<std::string, std::string> localizedText;
};

} // namespace game
