/*
 * Stands in for an advertising service with timers: requests answer through `callLater`, and a
 * loaded ad hands its showing back to the network that made it. The network holds the state of the
 * one showing, so two ads can't be up at once. `show` freezes time, `onRealTimeUpdate` counts the
 * frames down, and `close` thaws time and settles the reward.
 */
#include "platform/ads/BuiltInAds.h"

#include "platform/scene/Time.h"

namespace platform {
namespace {

constexpr double kStartSeconds = 0.5;
constexpr double kLoadSeconds = 1;

} // namespace

class BuiltInAds::LoadedAd final : public Ad {
public:
    LoadedAd(BuiltInAds& network, AdFormat format) : network_(network), format_(format) {}

    bool canShow() const override { return network_ && !network_->showing_ && !network_->showFault; }

    void show(std::function<void()> onReward) override {
        if (canShow())
            network_->show(format_, std::move(onReward));
    }

private:
    // The caller may keep the ad longer than the network lives, so `canShow` tests this first.
    Ref<BuiltInAds> network_;
    AdFormat format_;
};

void BuiltInAds::initialize(const std::vector<std::string>& /*testDevices*/, std::function<void()> onReady) {
    callLater(kStartSeconds, std::move(onReady));
}

void BuiltInAds::load(const AdRequest& request, std::function<void(AdLoad)> onDone) {
    callLater(kLoadSeconds, [this, request, onDone = std::move(onDone)] {
        // Asked when the wait ends, so a fault ordered during that second still counts.
        const std::string fault = loadFault ? loadFault(request) : "";
        if (fault.empty())
            onDone({std::make_shared<LoadedAd>(*this, request.format), "built-in, " + request.unit});
        else
            onDone({nullptr, fault});
    });
}

void BuiltInAds::show(AdFormat format, std::function<void()> onReward) {
    showing_ = true;
    framesLeft_ = static_cast<int>(kCountdownSeconds * Time::kFramesPerSecond);
    onReward_ = std::move(onReward);
    Time::setFrozen(true);
    if (onShow)
        onShow(format);
}

float BuiltInAds::secondsLeft() const {
    return static_cast<float>(framesLeft_) / Time::kFramesPerSecond;
}

void BuiltInAds::close() {
    if (!std::exchange(showing_, false))
        return;
    Time::setFrozen(false);
    // Taken out of the member first, so that the call-back may show another ad at once. Closing
    // early drops the reward.
    const std::function<void()> onReward = std::exchange(onReward_, {});
    if (std::exchange(framesLeft_, 0) == 0 && onReward)
        onReward();
}

void BuiltInAds::onRealTimeUpdate() {
    if (framesLeft_ > 0)
        --framesLeft_;
}

} // namespace platform
