/*
 * Passes game events to the provider through `send`, the one place that decides whether an event
 * goes out. `onCreate` settles which instance is in charge and starts the availability check that
 * opens that gate.
 */
#include "services/AnalyticsManager.h"

#include "platform/analytics/AnalyticsProvider.h"
#include "platform/scene/GameObject.h"

namespace game {

void AnalyticsManager::onCreate() {
    // Returning here keeps a second instance from taking over `gameAnalytics` or starting a check
    // of its own.
    if (gameAnalytics) {
        object().destroy();
        return;
    }
    gameAnalytics = this;
    object().keepAcrossScenes();

    provider_ = object().get<AnalyticsProvider>();
    if (!provider_)
        return;
    provider_->checkAvailability([self = Ref(this)](const std::string& fault) {
        if (!fault.empty())
            logError("Could not resolve the analytics dependencies: " + fault);
        else if (self)
            self->_canUseAnalytics = true;
    });
}

void AnalyticsManager::log(const std::string& eventName) {
    if (gameAnalytics)
        gameAnalytics->LogEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parametr_name,
                                const std::string& parametr_value_string, int parametr_value_string_int) {
    // Text \"a\" with number 5 sends \"a\"; empty text with 5 sends 5; empty text with 0 sends the
    // bare event.
    if (!parametr_value_string.empty())
        send({eventName, parametr_name, parametr_value_string});
    else if (parametr_value_string_int != 0)
        send({eventName, parametr_name, parametr_value_string_int});
    else
        send({eventName});
}

void AnalyticsManager::LevelUp(int level) {
    send({"level_up", "level", level});
}

void AnalyticsManager::logImpression(const std::string& adType) {
    send({"ad_impression", "Ad_Type", adType});
}

void AnalyticsManager::send(const AnalyticsEvent& event) {
    // The flag is set only after `provider_` was found, so it guards the pointer as well.
    if (_canUseAnalytics)
        provider_->log(event);
}

} // namespace game
