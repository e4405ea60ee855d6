/*
 * Makes the bare figure that a model starts from and the meshes that are hung on it. The mesh
 * functions wrap their arguments in a small function, captured by value, and give it to
 * Body::mesh(), which supplies the sculpt and the body. The bodies and the animation clips are
 * made once and shared by every figure.
 */
#include "scenes/people/Figure.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Clip.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "scenes/people/Face.h"
#include "scenes/people/People.h"
#include "world/ModularCharacter.h"

namespace game {

// The bodies are built on the first call and live as long as the program, so callers may keep the
// reference. The index needs `crowd` to be 0 and `avatar` to be 1 in Body::Detail.
const Body& Figure::bodyOf(bool female, Body::Detail detail) {
    constexpr float kWoman = 0.96f;
    constexpr float kCrowd = People::kCrowdHeight / People::kAvatarHeight;
    static const Body bodies[2][2] = {
        {{false, Body::Detail::crowd, kCrowd}, {false, Body::Detail::avatar, 1}},
        {{true, Body::Detail::crowd, kCrowd * kWoman}, {true, Body::Detail::avatar, kWoman}},
    };
    return bodies[female][static_cast<int>(detail)];
}

GameObject& Figure::create(std::string name, const Body& body) {
    const std::shared_ptr<const Rig> rig = body.makeRig();
    // Loaded against the rig of whichever figure is created first and then reused, so the clips
    // have to suit the rigs of the other bodies as well.
    static const std::shared_ptr<const ClipSet> clips = ClipSet::load(People::kAnimationsAsset, *rig);

    GameObject& root = GameObject::createTemplate(std::move(name));
    root.add<Skeleton>(rig).addBoneObject("Fingers.R");
    root.add<Animator>(clips);
    root.add<ModularCharacter>();
    return root;
}

MeshPtr Figure::skinMesh(const Body& body, int skin, const Bareness& bare) {
    return body.mesh([=](Sculpt& sculpt, const Body& owner) { sculptSkin(sculpt, owner, skin, bare); });
}

MeshPtr Figure::headMesh(const Body& body, int head, Color hair) {
    // Keeps the split below within range: head 13 is face 2 with skin 3, and head 24 is the last
    // face with the last skin.
    static_assert(kHeadCount == kFaceCount * kSkinCount);
    return body.mesh([=](Sculpt& sculpt, const Body& owner) {
        sculptHead(sculpt, owner, head / kSkinCount, head % kSkinCount, hair);
    });
}

MeshPtr Figure::hairMesh(const Body& body, Hairstyle style, Color color, Pressure pressure) {
    return body.mesh([=](Sculpt& sculpt, const Body& owner) { sculptHair(sculpt, owner, style, color, pressure); });
}

MeshPtr Figure::beardMesh(const Body& body, Beard beard, Color color) {
    return body.mesh([=](Sculpt& sculpt, const Body& owner) { sculptBeard(sculpt, owner, beard, color); });
}

MeshPtr Figure::accessoryMesh(const Body& body, Accessory accessory, int variant) {
    return body.mesh([=](Sculpt& sculpt, const Body& owner) { sculptAccessory(sculpt, owner, accessory, variant); });
}

// A hat presses on anyone's hair, but headphones only on a woman's. The other accessories leave it
// alone.
Pressure Figure::pressureOf(Accessory accessory, const Body& body) {
    if (accessory == Accessory::hat)
        return Pressure::hat;
    return accessory == Accessory::headphones && body.female ? Pressure::headband : Pressure::none;
}

GameObject& People::phone() {
    GameObject& phone = GameObject::createTemplate("Phone");
    // No body is involved here, so the phone brings its own sculpt and finishes it itself.
    phone.add<MeshRenderer>(std::make_shared<const Mesh>([] {
        Sculpt sculpt;
        sculptPhone(sculpt);
        return sculpt.finish(1);
    }));
    return phone;
}

} // namespace game
