#pragma once

#include "platform/analytics/AnalyticsProvider.h"

namespace platform {

// Analytics that never leave the machine: each event is one line of JSON at the end of a file in the data folder. A
// file that is full loses its older half.
class FileAnalytics final : public AnalyticsProvider {
public:
    static constexpr char kFileName[] = "analytics.jsonl";
    static constexpr std::size_t kLargestFile = 64 * 1024;

    void checkAvailability(std::function<void(const std::string& fault)> onChecked) override;
    void log(const AnalyticsEvent& event) override;
};

} // namespace platform
