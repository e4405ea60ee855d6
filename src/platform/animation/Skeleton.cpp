/*
 * Turns the pose from the object's `Animator` into one matrix for each bone, at most once a frame.
 * Further calls in that frame return the same matrices, so a change made after the first call
 * waits for a later frame. Without an animator the matrices are identities, which is the rest
 * pose.
 */
#include "platform/animation/Skeleton.h"

#include "platform/animation/Animator.h"
#include "platform/base/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Skeleton::Skeleton(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {
    if (rig_->bones.size() > kMaxBones)
        throw std::logic_error(format("A skeleton has at most {} bones", kMaxBones));
}

void Skeleton::setHeaviness(float value) {
    heaviness_ = std::clamp(value, 0.0f, kMaxHeaviness);
}

GameObject& Skeleton::addBoneObject(std::string_view bone) {
    const int index = rig_->find(bone);
    if (index < 0)
        throw std::logic_error(format("{} has no bone \"{}\"", object().name(), bone));
    GameObject& follower = object().addChild(std::string(bone));
    follower.setLocalPosition(rig_->bones[index].joint);
    follower.setLocalScale(Vec3{rig_->scale});
    boneObjects_.push_back({index, follower});
    return follower;
}

std::span<const Mat4> Skeleton::pose() {
    if (posedFrame_ == Time::frameCount())
        return matrices_;
    posedFrame_ = Time::frameCount();

    matrices_.assign(rig_->bones.size(), Mat4{1});
    Animator* animator = object().get<Animator>();
    if (!animator)
        return matrices_;

    const Pose& pose = animator->evaluate(*rig_);
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const Rig::Bone& bone = rig_->bones[index];
        Quat turn = pose[index].turn;
        // Heaviness 50 applies half of `heavyTurn`, on top of the clip's own turn.
        if (bone.heavyTurn != kZero)
            turn = fromEuler(bone.heavyTurn * (heaviness_ / kMaxHeaviness)) * turn;
        const Vec3 scale = pose[index].scale;
        // Scales and turns about the joint, not the origin: the joint itself ends at `joint +
        // move`.
        const Mat4 local = composeMatrix(bone.joint + pose[index].move - turn * (scale * bone.joint), turn, scale);
        // Parents stand earlier in the rig, so the parent's matrix is ready.
        matrices_[index] = bone.parent < 0 ? local : matrices_[bone.parent] * local;
    }

    for (const auto& [bone, follower] : boneObjects_) {
        // The follower may have been destroyed since it was added.
        if (!follower)
            continue;
        follower->setLocalPosition(matrices_[bone] * Vec4{rig_->bones[bone].joint, 1});
        follower->setLocalRotation(glm::normalize(glm::quat_cast(matrices_[bone])));
    }
    return matrices_;
}

} // namespace platform
