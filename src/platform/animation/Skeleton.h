#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

struct Rig;

// The bones of a character, on its root object. Every skinned mesh below that object is modelled in the root's space
// in the rest pose and follows these bones. Nothing is worked out until somebody asks for the pose, so a character that
// is not drawn costs nothing.
class Skeleton final : public Component {
public:
    static constexpr int kMaxBones = 32;
    static constexpr float kMaxHeaviness = 100;

    explicit Skeleton(std::shared_ptr<const Rig> rig);

    const Rig& rig() const { return *rig_; }
    const std::shared_ptr<const Rig>& sharedRig() const { return rig_; }

    // How heavy the body looks, from 0 to 100.
    float heaviness() const { return heaviness_; }
    void setHeaviness(float value);

    // A new child of the root, named after the bone, that follows it: whatever is put under it is carried along.
    GameObject& addBoneObject(std::string_view bone);

    // For each bone, the matrix that takes a vertex from the rest pose to the present one, in the root's space. The
    // first call in a frame evaluates the object's `Animator` and places the bone objects.
    std::span<const Mat4> pose();

private:
    struct BoneObject {
        int bone = 0;
        Ref<GameObject> object;
    };

    std::shared_ptr<const Rig> rig_;
    std::vector<BoneObject> boneObjects_;
    std::vector<Mat4> matrices_;
    std::int64_t posedFrame_ = -1;
    float heaviness_ = 0;
};

} // namespace platform
