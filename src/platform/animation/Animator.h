#pragma once

#include "platform/animation/Rig.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string_view>

namespace platform {

struct Clip;
class ClipSet;

// A character's animation state machine, beside its `Skeleton`. It has one boolean parameter for each clip, named after
// it, and fades into the clip whose parameter is set. It starts in the first clip of its set.
//
// A clip that has a stride keeps step with the ground that the character covers, whatever the playback speed, so feet
// do not slide.
class Animator final : public Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    explicit Animator(std::shared_ptr<const ClipSet> clips);

    const std::shared_ptr<const ClipSet>& clips() const { return clips_; }

    // Sets the parameter of that name and clears all others. Cheap when it is set already. A name without a clip clears
    // them all and leaves the present clip playing.
    void play(std::string_view name);
    bool hasParameter(std::string_view name) const;
    bool parameter(std::string_view name) const { return parameterSet_ && name == state(); }
    // The name of the clip that is playing.
    std::string_view state() const;

    float speed() const { return speed_; }
    void setSpeed(float value);

    // Jumps to a share of the clip's length, from 0 to 1, and ends any fade.
    void seek(float phase);

    // The pose at the present time. A disabled animator holds its last one.
    const Pose& evaluate(const Rig& rig);

    void onCreate() override;

private:
    void advanceByTime();
    void advanceByGround(const Rig& rig);

    std::shared_ptr<const ClipSet> clips_;
    const Clip* clip_;
    bool parameterSet_ = true;
    float speed_ = 1;
    double phase_ = 0;
    double phaseTime_ = 0;

    // The last evaluation.
    Pose pose_;
    double posedTime_ = 0;
    double posedPhase_ = 0;
    Vec3 posedPlace_{0};

    Pose fadeFrom_;
    double fadeStart_ = 0;
};

} // namespace platform
