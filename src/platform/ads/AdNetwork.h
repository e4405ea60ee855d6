#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {

enum class AdFormat { rewarded, interstitial };

struct AdRequest {
    AdFormat format = AdFormat::rewarded;
    std::string unit;
    std::string keyword;
};

// One loaded advertisement.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool canShow() const = 0;
    // `onReward` runs only if the viewer earns the reward.
    virtual void show(std::function<void()> onReward) = 0;
};

// An advertisement and the network's response, or null and what went wrong.
struct AdLoad {
    std::shared_ptr<Ad> ad;
    std::string message;
};

// What the game needs of an advertising network. Call-backs come on the main thread in a later frame, and never after
// the network's object is destroyed.
class AdNetwork : public Component {
public:
    virtual void initialize(const std::vector<std::string>& testDevices, std::function<void()> onReady) = 0;
    virtual void load(const AdRequest& request, std::function<void(AdLoad)> onDone) = 0;
};

} // namespace platform
