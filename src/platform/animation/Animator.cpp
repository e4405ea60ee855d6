#include "platform/animation/Animator.h"

#include "platform/animation/Clip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <cmath>

namespace platform {
namespace {

// Legs go no faster than this, in loops a second, however fast the character is moved.
constexpr double kFastestGait = 2.8;
// Slower than this, in metres a second, a character is on show or against a wall, and its legs go by the clock.
constexpr double kSlowestTravel = 0.05;
// Spreads the characters of a crowd over their first clip, so that they do not breathe and blink together.
constexpr double kGoldenShare = 0.618034;

} // namespace

Animator::Animator(std::shared_ptr<const ClipSet> clips) : clips_(std::move(clips)), clip_(&clips_->clips().front()) {}

void Animator::onCreate() {
    if (clip_ == &clips_->clips().front())
        seek(static_cast<float>(std::fmod(entityId().slot * kGoldenShare, 1.0)));
}

bool Animator::hasParameter(std::string_view name) const {
    return clips_->find(name) != nullptr;
}

std::string_view Animator::state() const {
    return clip_->name;
}

void Animator::play(std::string_view name) {
    const Clip* next = name == clip_->name ? clip_ : clips_->find(name);
    parameterSet_ = next != nullptr;
    if (!next || next == clip_)
        return;

    advanceByTime();
    // From one gait to another the same foot stays in front.
    if (clip_->stride == 0 || next->stride == 0)
        phase_ = posedPhase_ = 0;
    clip_ = next;
    fadeFrom_ = pose_;
    fadeStart_ = Time::now();
}

void Animator::setSpeed(float value) {
    if (value == speed_)
        return;
    advanceByTime();
    speed_ = value;
}

void Animator::seek(float phase) {
    phase_ = posedPhase_ = phase;
    phaseTime_ = Time::now();
    fadeFrom_.clear();
}

void Animator::advanceByTime() {
    phase_ += (Time::now() - phaseTime_) * speed_ / clip_->seconds;
    phaseTime_ = Time::now();
}

void Animator::advanceByGround(const Rig& rig) {
    const Vec3 place = object().position();
    const double seconds = Time::now() - posedTime_;
    const double distance = std::hypot(place.x - posedPlace_.x, place.z - posedPlace_.z);
    posedPlace_ = place;
    if (clip_->stride == 0 || pose_.empty() || distance <= kSlowestTravel * seconds)
        return;
    const double stride = clip_->stride * rig.scale * object().worldScale().y;
    phase_ = posedPhase_ + std::min(distance / stride, kFastestGait * seconds);
}

const Pose& Animator::evaluate(const Rig& rig) {
    if (!enabled() && !pose_.empty())
        return pose_;

    advanceByTime();
    advanceByGround(rig);
    phase_ -= std::floor(phase_);
    posedPhase_ = phase_;
    posedTime_ = Time::now();
    clip_->sample(rig, static_cast<float>(phase_), pose_);

    const float share = glm::smoothstep(0.0f, kFadeSeconds, static_cast<float>(Time::now() - fadeStart_));
    if (share >= 1)
        fadeFrom_.clear();
    for (std::size_t bone = 0; bone < fadeFrom_.size(); ++bone) {
        const BonePose& from = fadeFrom_[bone];
        BonePose& to = pose_[bone];
        to = {glm::slerp(from.turn, to.turn, share), glm::mix(from.move, to.move, share),
              glm::mix(from.scale, to.scale, share)};
    }
    return pose_;
}

} // namespace platform
