#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace platform {

// The base of an engine component whose running instances a service walks: `class Light : public Tracked<Light>`,
// then `Light::all()`, in no particular order. An override of `onEnable` or `onDisable` calls this one.
template <class Self>
class Tracked : public Component {
public:
    static const std::vector<Self*>& all() { return instances_; }

    void onEnable() override {
        index_ = instances_.size();
        instances_.push_back(static_cast<Self*>(this));
    }

    void onDisable() override {
        static_cast<Tracked*>(instances_.back())->index_ = index_;
        instances_[index_] = instances_.back();
        instances_.pop_back();
    }

private:
    static inline std::vector<Self*> instances_;
    std::size_t index_ = 0;
};

} // namespace platform
