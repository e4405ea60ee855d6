#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>

namespace platform {

class GameObject;

// A piece of behaviour or data on a game object. A component is copied with its object through its copy constructor.
//
// The call-backs of one frame come in this order: starts, fixed updates, physics (trigger reports), delayed calls and
// routines, updates, late updates, real-time updates, destruction.
class Component : public Entity {
public:
    GameObject& object() const { return *object_; }

    // A disabled component gets no start and no updates, and is not drawn.
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool running() const { return running_; }

    // Calls `action` after `seconds` of running time; 0 means the next frame. Armed from inside a delayed call, the
    // delay counts from that call's due time. It goes on while the object is inactive and ends when it is destroyed.
    void callLater(double seconds, std::function<void()> action) { schedule(seconds, {}, std::move(action)); }
    template <class Self>
    void callLater(double seconds, void (Self::*method)()) {
        schedule(seconds, std::bit_cast<CallKey>(method),
                 [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    // Drops every armed call of `method` on this component.
    template <class Self>
    void cancelCalls(void (Self::*method)()) {
        cancel(std::bit_cast<CallKey>(method));
    }
    // Drops every armed call and every waiting routine of this component.
    void cancelAllCalls();

    void startRoutine(Routine routine);

    // At once, when the object first becomes active in the hierarchy.
    virtual void onCreate() {}
    // Whenever `running` changes.
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Once, before the first update.
    virtual void onStart() {}
    // At the end of the frame in which the object was destroyed, if `onCreate` ever ran.
    virtual void onDestroy() {}

    // Each frame while running. An override must not call the base, which takes the component off that list.
    virtual void onFixedUpdate();
    virtual void onUpdate();
    virtual void onLateUpdate();
    // Also while time is frozen.
    virtual void onRealTimeUpdate();

    // On the object of a trigger collider, when a character controller's object comes or goes.
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), enabled_(original.enabled_) {}

private:
    friend class GameObject;
    friend class World;

    using CallKey = std::array<std::uintptr_t, 2>;
    using Copier = Component* (*)(const Component&);

    void schedule(double seconds, CallKey key, std::function<void()> action);
    void cancel(CallKey key);
    void resume(const std::shared_ptr<Routine>& routine);
    // Makes the call-backs that a change of activity or of `enabled_` calls for.
    void refresh();

    GameObject* object_ = nullptr;
    Copier copier_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    // One bit for each kind of update: the component has no use for it; the component is on its list.
    std::uint8_t unusedUpdates_ = 0;
    std::uint8_t listedUpdates_ = 0;
};

} // namespace platform
