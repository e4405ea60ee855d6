/*
 * Advances a tick clock frame by frame and runs waiting calls from a heap, earliest due first and,
 * on a tie, first added first.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Time.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::int64_t kTicksPerSecond = 60'000;
constexpr std::int64_t kTicksPerFrame = kTicksPerSecond / Time::kFramesPerSecond;

} // namespace

double Scheduler::now() const {
    return static_cast<double>(now_) / kTicksPerSecond;
}

void Scheduler::advanceOneFrame() {
    now_ += kTicksPerFrame;
}

void Scheduler::add(Component& owner, double delay, Key key, std::function<void()> action) {
    const std::int64_t ticks = std::llround(delay * kTicksPerSecond);
    // Counts from the running call's due time: one due at tick 600 that runs at 1000 and adds 0.01
    // s gets 1200, not 1600. Zero or less waits for the next frame.
    const std::int64_t due = ticks > 0 ? runningCallDue_.value_or(now_) + ticks : now_ + kTicksPerFrame;
    calls_.push_back({due, nextOrder_++, owner, key, std::move(action)});
    std::push_heap(calls_.begin(), calls_.end(), std::greater<>());
}

void Scheduler::cancel(const Component& owner, std::optional<Key> key) {
    // Emptying the owner keeps the heap order intact; `runNextDue` discards the call later.
    for (Call& call : calls_)
        if (call.owner.get() == &owner && (!key || call.key == *key))
            call.owner = nullptr;
}

bool Scheduler::runNextDue() {
    if (calls_.empty() || calls_.front().due > now_)
        return false;
    std::pop_heap(calls_.begin(), calls_.end(), std::greater<>());
    // Taken off the heap before it runs, since the action may add calls.
    const Call call = std::move(calls_.back());
    calls_.pop_back();
    if (call.owner) {
        runningCallDue_ = call.due;
        call.action();
        runningCallDue_.reset();
    }
    return true;
}

} // namespace platform
