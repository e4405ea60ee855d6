/*
 * Moves a person between the street, the contacts folder and the conversation stage, and handles
 * their date state, visibility and animation. `update_point_human` picks the place from the
 * current view and the player's contacts, then restarts idling through `resetAnim`. Timed
 * animations hold a lock, `anim_active`, which `setAnimation` respects and `resetAnim` releases.
 * The date methods keep the person's fields and the avatar's meeting state in step.
 */
#include "world/Human.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/PlayerData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "world/AnimationController.h"

namespace game {

Human::Human() {
    sympathy = typeVisualSympathy::normal;
}

void Human::onStart() {
    createMobileObject();
}

void Human::createMobileObject() {
    // Makes repeated calls harmless: the person gets a single phone.
    if (mobile_object)
        return;
    mobile_object = sceneData().mobile_object->copy(object().findDescendant("Fingers.R"));
    mobile_object->setActive(false);
}

void Human::update_point_human() {
    GameObject& body = object();
    const SceneData& scene = sceneData();
    // The spot is recorded only while the person still hangs in the street folder. On the stage or
    // among the contacts, the transform is no longer the street's and would overwrite the place to
    // return to.
    if (body.parent() == scene.humans_folder) {
        streetPosition_ = body.position();
        streetScale_ = body.localScale();
    }

    const bool talking = hub().type_place == TypePlace::dialog;
    const bool inTheCrowd = !talking && !playerData().contacts.contains(id);
    // The conversation comes first, so a contact who is talking is on stage too. Otherwise a
    // contact goes to the contacts folder and is switched off below, and anybody else returns to
    // the street.
    body.setParent(talking      ? hub().point_dialog_human
                   : inTheCrowd ? scene.humans_folder
                                : scene.contacts_folder,
                   false);
    body.setLocalPosition(kZero);
    body.setLocalRotation(kNoRotation);
    body.setLocalScale(inTheCrowd ? streetScale_ : kOne);
    // This has to follow the local reset above, which would otherwise leave the person at the
    // folder's origin.
    if (inTheCrowd)
        body.setPosition(streetPosition_);
    body.setActive(talking || inTheCrowd);
    resetAnim();
    hub().update_visible_camera();
}

void Human::initiate_date() {
    if (!avatar().human_dating || !build_date || begining_date)
        return;
    avatar().mode_meeting = true;
    begining_date = true;
    // Clearing the day and times leaves `build_date` in place, so the date still knows where it is
    // held.
    forgetDateTime();
    typeEventDialog = typeEventDialog::meeting;
    stepDialog = 1;
}

void Human::del_date() {
    // A chat with somebody else does not call off the player's date.
    if (avatar().human_dating == this) {
        avatar().human_dating = nullptr;
        avatar().mode_meeting = false;
    }
    build_date = nullptr;
    mode = modeHuman::none;
    begining_date = false;
    forgetDateTime();
}

void Human::forgetDateTime() {
    time_date = time_date_sms_1 = time_date_finish = 0;
    day_date = 0;
}

void Human::hideHuman(bool hide, modeHuman mode_) {
    mode = hide ? mode_ : modeHuman::none;
    hideChildrenObjects(hide);
}

void Human::hideChildrenObjects(bool hide) {
    for (GameObject* child : object().childView()) {
        // A skinned child only stops being drawn and stays active; other children are switched off
        // as a whole.
        if (auto* renderer = child->get<SkinnedMeshRenderer>())
            renderer->setEnabled(!hide);
        else
            child->setActive(!hide);
    }
}

void Human::getOutBuild() {
    hideHuman(false, modeHuman::none);
}

void Human::reloadComponents(bool enable) {
    for (const auto& component : object().components())
        if (dynamic_cast<Animator*>(component.get()) || dynamic_cast<BoxCollider*>(component.get()))
            component->setEnabled(enable);
}

void Human::setAnimation(const std::string& id, float resetTime, float speed, bool pointsFriend_effect_,
                         bool pointsSympathy_effect_) {
    Animator* animator = object().get<Animator>();
    if (anim_active || !animator)
        return;
    // Only a positive time takes the lock. An animation without one can be replaced at once.
    anim_active = resetTime > 0;
    // Idling depends on how drunk the person is, so the name "Idle" stands for whichever animation
    // fits `intox`.
    currentAnimation = id == "Idle" ? AnimationController::idleAnimation(intox) : id;
    animator->play(currentAnimation);
    animator->setSpeed(speed);

    GameObject& stage = *hub().point_dialog_human;
    if (pointsFriend_effect_ || pointsFriend_effect)
        GameUI::active_effect_UI(stage, true, "Effect_Friend");
    if (pointsSympathy_effect_ || pointsSympathy_effect)
        GameUI::active_effect_UI(stage, true, "Effect_Love");
    if (sex_effect)
        GameUI::active_effect_UI(stage, true, "Effect_Sex");
    if (resetTime != 0)
        callLater(resetTime, &Human::resetAnim);
}

void Human::resetAnim() {
    // A call still pending from an earlier animation would otherwise cut short the next timed one.
    cancelCalls(&Human::resetAnim);
    // The lock must go first, or `setAnimation` would refuse to start idling.
    anim_active = false;
    setAnimation("Idle");
}

} // namespace game
