#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class AnalyticsProvider;
struct AnalyticsEvent;
} // namespace platform

namespace game {

// The game's one door to the analytics provider, which lies on the same object. Events are dropped until the provider
// has reported itself available. The first instance lives for the whole run, and a later one destroys itself.
class AnalyticsManager final : public Component {
public:
    static inline Ref<AnalyticsManager> gameAnalytics;

    // Logs a bare event, when there is a manager.
    static void log(const std::string& eventName);

    // The parameter takes the text unless that is empty, else the number unless that is 0, else it is left out.
    void LogEvent(const std::string& eventName, const std::string& parametr_name = {},
                  const std::string& parametr_value_string = {}, int parametr_value_string_int = 0);
    void InterstitialAd(const std::string& id) { logImpression(id); }
    void RewardedAd(const std::string& id) { logImpression(id); }
    void BannerAd() { logImpression("Banner_Ad"); }
    void LevelUp(int level);

    void onCreate() override;

private:
    void logImpression(const std::string& adType);
    void send(const AnalyticsEvent& event);

    Ref<AnalyticsProvider> provider_;
    bool _canUseAnalytics = false;
};

} // namespace game
