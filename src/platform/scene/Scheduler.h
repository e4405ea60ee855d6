#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace platform {

// Running time and the calls that wait for it. Time is counted in whole ticks, fine enough to hold a frame and a
// hundredth of a second exactly, so that chains of calls never drift.
class Scheduler {
public:
    using Key = std::array<std::uintptr_t, 2>;

    double now() const;
    void advanceOneFrame();

    void add(Component& owner, double delay, Key key, std::function<void()> action);
    // Drops the owner's calls with that key, or all of them.
    void cancel(const Component& owner, std::optional<Key> key);
    // Runs the earliest call that is due; false when there is none.
    bool runNextDue();
    int pendingCount() const { return static_cast<int>(calls_.size()); }

private:
    struct Call {
        std::int64_t due;
        std::uint64_t order;
        Ref<Component> owner;
        Key key;
        std::function<void()> action;

        bool operator>(const Call& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    // A heap with the earliest call on top.
    std::vector<Call> calls_;
    std::int64_t now_ = 0;
    std::optional<std::int64_t> runningCallDue_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace platform
