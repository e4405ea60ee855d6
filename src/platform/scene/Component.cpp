/*
 * Tracks whether a component runs, and hands its delayed calls and routines to the current world's
 * scheduler. Changes of `enabled_` and of the object's activity both end in `refresh`, which
 * compares the state with what was last reported and makes the call-backs due. A routine advances
 * by arming a delayed call that resumes it.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace platform {

void Component::setEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    if (object_)
        refresh();
}

void Component::refresh() {
    // `enabled_` plays no part here, so a disabled component is created too. `shouldRun` is worked
    // out afterwards because `onCreate` may call `setEnabled`.
    if (object_->activeInHierarchy() && !std::exchange(created_, true))
        onCreate();
    const bool shouldRun = enabled_ && object_->activeInHierarchy();
    if (running_ == shouldRun)
        return;
    // Stored before the call-backs, so a `setEnabled` made inside one is compared with the new
    // state.
    running_ = shouldRun;
    if (running_) {
        World::current().enlist(*this);
        onEnable();
    } else {
        onDisable();
    }
}

void Component::schedule(double seconds, CallKey key, std::function<void()> action) {
    World::current().scheduler.add(*this, seconds, key, std::move(action));
}

void Component::cancel(CallKey key) {
    World::current().scheduler.cancel(*this, key);
}

void Component::cancelAllCalls() {
    World::current().scheduler.cancel(*this, std::nullopt);
}

void Component::startRoutine(Routine routine) {
    resume(std::make_shared<Routine>(std::move(routine)));
}

void Component::resume(const std::shared_ptr<Routine>& routine) {
    routine->handle_.resume();
    // A finished routine is not armed again. Otherwise the armed call shares ownership and keeps
    // it alive until it resumes.
    if (!routine->handle_.done())
        callLater(routine->handle_.promise().wait, [this, routine] { resume(routine); });
}

void Component::onFixedUpdate() {
    unusedUpdates_ |= 1 << World::kFixed;
}

void Component::onUpdate() {
    unusedUpdates_ |= 1 << World::kRegular;
}

void Component::onLateUpdate() {
    unusedUpdates_ |= 1 << World::kLate;
}

void Component::onRealTimeUpdate() {
    unusedUpdates_ |= 1 << World::kRealTime;
}

} // namespace platform
