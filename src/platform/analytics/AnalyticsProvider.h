#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <variant>

namespace platform {

struct AnalyticsEvent {
    std::string name;
    // Empty for an event without a parameter.
    std::string parameter;
    std::variant<std::string, int> value;
};

// What the game needs of an analytics service.
class AnalyticsProvider : public Component {
public:
    // Answers on the main thread in a later frame, with what is wrong, or with an empty text when events may be logged.
    virtual void checkAvailability(std::function<void(const std::string& fault)> onChecked) = 0;
    virtual void log(const AnalyticsEvent& event) = 0;
};

} // namespace platform
