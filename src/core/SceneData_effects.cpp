/*
 * Makes and removes the short effects, the glow at a door and the arrow that points to the tracked
 * building. The glow and the arrow are each held in one field, and a new one replaces the old.
 */
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "world/BuildObject.h"

namespace game {
namespace {

constexpr Vec3 kArrowBesideAvatar{1.5f, 0.5f, 1.5f};

Vec3 arrowPosition() {
    return avatar().object().position() + kArrowBesideAvatar;
}

} // namespace

void SceneData::createEffect(typeEffect type, GameObject* parent, Vec3 position, float timeDel) {
    if (type != typeEffect::firework && type != typeEffect::circle)
        return;
    if (type == typeEffect::circle)
        sounds().playWhoosh();
    const GameObject& model = type == typeEffect::circle ? *effect_coming : *effect_firework;
    // With a parent, `position` is not used.
    const Ref<GameObject> effect = parent ? model.copy(parent) : model.copyAt(position, kNoRotation);
    callLater(timeDel, [this, effect] { DestroyEffect(effect); });
}

void SceneData::createEffectNoDestroy(typeEffect type, Vec3 position) {
    if (type != typeEffect::crystall)
        return;
    // Goes first, while the field still refers to the old glow.
    DestroyEffect(effect_inside_object);
    effect_inside_object = effect_inside->copyAt(position, kNoRotation);
}

// For `crystall` the stored glow is destroyed and the argument ignored. Null is accepted and does
// nothing.
void SceneData::DestroyEffect(GameObject* effect, typeEffect type) {
    if (GameObject* doomed = type == typeEffect::crystall ? effect_inside_object.get() : effect)
        doomed->destroy();
}

void SceneData::createTrackingArrow() {
    DestroyEffect(effectArrowTrackingObj);
    effectArrowTrackingObj = effect_trackingArrow->copyAt(arrowPosition(), kNoRotation);
}

void SceneData::onLateUpdate() {
    if (!effectArrowTrackingObj)
        return;
    // Once tracking ends, the arrow removes itself here.
    if (!hasAvatar() || !avatar().tracking_buildObject)
        return DestroyEffect(effectArrowTrackingObj);
    effectArrowTrackingObj->setPosition(arrowPosition());
    // Turned after the move, so that it aims from its new place.
    effectArrowTrackingObj->lookAt(avatar().tracking_buildObject->effect_open_pos);
}

} // namespace game
