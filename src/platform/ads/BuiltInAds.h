#pragma once

#include "platform/ads/AdNetwork.h"

namespace platform {

// An advertising network that needs no network. Every request is filled after a moment. Showing an advertisement
// freezes running time and counts down until `close`; the reward comes at the close, if the countdown had ended. What
// is on the screen meanwhile is up to whoever sets `onShow`.
class BuiltInAds final : public AdNetwork {
public:
    static constexpr float kCountdownSeconds = 5;

    std::function<void(AdFormat format)> onShow;

    // Faults to order: the error with which a request fails, if it does, and that nothing can be shown.
    std::function<std::string(const AdRequest& request)> loadFault;
    bool showFault = false;

    void initialize(const std::vector<std::string>& testDevices, std::function<void()> onReady) override;
    void load(const AdRequest& request, std::function<void(AdLoad)> onDone) override;

    float secondsLeft() const;
    void close();

    void onRealTimeUpdate() override;

private:
    class LoadedAd;

    void show(AdFormat format, std::function<void()> onReward);

    bool showing_ = false;
    int framesLeft_ = 0;
    std::function<void()> onReward_;
};

} // namespace platform
