#include "scenes/startup/Templates.h"

#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "scenes/effects/Effects.h"
#include "scenes/items/Items.h"
#include "scenes/people/People.h"
#include "world/AnimationController.h"
#include "world/CharacterControl.h"
#include "world/Human.h"
#include "world/Npc_AI.h"

namespace game {
namespace {

constexpr float kStanceWidth = 0.12f;

// The player screen looks at the avatar from the front, and leaves the right of the picture to its panel.
void addPortraitCamera(GameObject& avatar) {
    GameObject& lookAt = avatar.addChild("LookAt");
    lookAt.setLocalPosition(kUp * People::kAvatarHeight * 0.52f);

    GameObject& object = avatar.addChild("Camera");
    object.setLocalPosition(Vec3{0.3f, 0.75f, 2} * People::kAvatarHeight);
    object.lookAt(lookAt.position());
    object.setActive(false);
    Camera& camera = object.add<Camera>();
    camera.lens = {.fieldOfView = 36, .farPlane = 120, .shift = {-0.55f, 0}};
    camera.focus = avatar;
}

GameObject& makePlayable(GameObject& avatar) {
    avatar.setTag("Player");
    addPortraitCamera(avatar);
    Effects::addFootstep(avatar, "Footstep1").setLocalPosition(-kRight * kStanceWidth);
    Effects::addFootstep(avatar, "Footstep2").setLocalPosition(kRight * kStanceWidth);
    avatar.add<CharacterController>().height = People::kAvatarHeight;
    avatar.add<MyPlayer>();
    avatar.add<AnimationController>();
    avatar.add<CharacterControl>();
    return avatar;
}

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
    registry.minimap_point_target_1 = Effects::minimapMarker(Color::hex(0xFF6951));
}

} // namespace game
