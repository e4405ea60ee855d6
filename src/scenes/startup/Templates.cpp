/*
 * Prepares the models that the registry holds for copying. Avatars are given what a player needs:
 * a portrait camera, footsteps, a body and controls. Crowd models are given navigation and
 * behaviour instead, while the phone, items, cars and effects are stored as their makers return
 * them.
 */
#include "scenes/startup/Templates.h"

#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "scenes/effects/Effects.h"
#include "scenes/items/Items.h"
#include "scenes/kit/Theme.h"
#include "scenes/people/People.h"
#include "scenes/startup/Portrait.h"
#include "world/AnimationController.h"
#include "world/CharacterControl.h"
#include "world/Human.h"
#include "world/Npc_AI.h"

namespace game {
namespace {

// This is half the distance between the feet: the footsteps lie at -0.12 and 0.12 along the
// avatar's right, so 0.24 apart.
constexpr float kStanceWidth = 0.12f;

GameObject& makePlayable(GameObject& avatar) {
    avatar.setTag("Player");
    addPortraitCamera(avatar);
    Effects::addFootstep(avatar, "Footstep1").setLocalPosition(-kRight * kStanceWidth);
    Effects::addFootstep(avatar, "Footstep2").setLocalPosition(kRight * kStanceWidth);
    CharacterController& body = avatar.add<CharacterController>();
    body.height = People::kAvatarHeight;
    // The obstacle takes its radius from the body, so the two keep the same width if the
    // controller's radius changes.
    avatar.add<NavObstacle>().radius = body.radius;
    avatar.add<MyPlayer>();
    avatar.add<AnimationController>();
    avatar.add<CharacterControl>();
    return avatar;
}

// The list holds pointers, so the components are added to the models themselves and the same
// pointers are returned. No entry may be null. These people move with a NavAgent, where the avatar
// has a CharacterController.
SceneData::Objects makePedestrians(SceneData::Objects models) {
    for (GameObject* model : models) {
        model->add<Human>();
        model->add<NavAgent>();
        model->add<AnimationController>();
        model->add<Npc_AI>();
    }
    return models;
}

} // namespace

void createTemplates(SceneData& registry) {
    registry.male_object = makePlayable(People::maleAvatar());
    registry.female_object = makePlayable(People::femaleAvatar());
    registry.list_humansMaleObjects = makePedestrians(People::maleCrowd());
    registry.list_humansFemaleObjects = makePedestrians(People::femaleCrowd());
    registry.mobile_object = People::phone();

    registry.list_items = Items::createItemTemplates();
    registry.list_cars = Items::createCarTemplates();

    registry.effect_inside = Effects::doorGlow();
    registry.effect_coming = Effects::arrivalCircle();
    registry.effect_firework = Effects::firework();
    registry.effect_trackingArrow = Effects::trackingArrow();
    registry.minimap_point_target_1 = Effects::minimapMarker(Theme::kRed);
}

} // namespace game
