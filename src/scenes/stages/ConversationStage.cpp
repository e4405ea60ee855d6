/*
 * Stages a conversation in front of a camera of its own. The stage holds two points, one for the
 * player and one for the other person, an empty parent for scenery, and a lamp on the camera. The
 * Director on the camera's object puts up a set and a copy of the avatar once a person is chosen,
 * then moves both points, picks the hero's animation and adjusts the lamp in every late update.
 * Disabling it clears the set and the copy, so that the next conversation starts afresh.
 */
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Build.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "platform/animation/Animator.h"
#include "platform/model/Models.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/district/Site.h"
#include "scenes/effects/Effects.h"
#include "scenes/people/People.h"
#include "scenes/stages/Stages.h"
#include "world/AnimationController.h"
#include "world/Human.h"
#include "world/Likeness.h"

namespace game {
namespace {

// Where each of the two stands: how far from the middle, and turned how far from the camera towards the other.
struct Stance {
    float distance;
    float turn;
};

constexpr Stance kTalking{0.62f, 52};
constexpr Stance kKissing{0.385f, 90};
constexpr Stance kCalling{1.05f, 24};
constexpr float kStepShare = 0.12f;

// The effects rise from behind the two, so that they hide no face, and stay in the picture.
constexpr float kEffectScale = 0.5f;
constexpr Vec3 kEffectOffset{0.62f, 0.15f, 0.12f};

constexpr Color kLampColor = Color::hex(0xFFD9AE);
constexpr float kLampByDay = 0.15f;
// By night.
constexpr float kLampInARoom = 0.6f;
constexpr float kLampInTheStreet = 1.15f;
// Over the camera of a shop's own stage.
constexpr int kCameraOrder = 2;

// A first dialog gets the street even inside a building, and so does a conversation without a
// current building. Kinds of building not listed fall back to the cafe, so a new kind works
// without a case here.
const char* setFor(typeEventDialog kind) {
    using enum typeBuilds;
    const Build* place = playerData().currentBuild.get();
    if (!place || kind == typeEventDialog::firstDialog)
        return "talk_street";
    // clang-format off
    switch (place->typeBuild) {
    case park:                                                           return "talk_park";
    case apartment: case house:                                          return "talk_home";
    case bookstore: case university:                                     return "talk_library";
    case cinema: case theatre: case museum: case districtAdministration: return "talk_foyer";
    case bar: case nightClub: case casino: case gameClub: case bowling:  return "talk_club";
    default:                                                             return "talk_cafe";
    }
    // clang-format on
}

bool isKiss(std::string_view animation) {
    return animation.starts_with("Animation_Kiss");
}

// What the hero does while the person plays that animation.
std::string heroAnimation(const std::string& partners) {
    // The kiss's number is read from the last character alone, so the name must end in a digit and
    // numbers stop at 9: a name ending in 3 gives 3.
    if (isKiss(partners))
        return AnimationController::kissAnimation(playerData().sex, partners.back() - '0');
    if (partners == "Animation_Talk_Phone_1")
        return partners;
    return AnimationController::idleAnimation(playerData().intox);
}

// Runs while the stage's camera does. It puts up the set that suits the conversation and a likeness of the hero, so
// that the avatar itself never leaves its place in the city, and it moves the two together for a kiss.
class Director final : public Component {
public:
    Director(GameObject& scenery, Light& lamp, Component& roomLight)
        : scenery_(scenery), lamp_(lamp), roomLight_(roomLight) {}

    void onLateUpdate() override {
        const Human* person = hub().choosedHuman;
        if (!person || !hasAvatar())
            return;
        const bool call = person->typeEventDialog == typeEventDialog::mobile;
        const Stance wanted = call ? kCalling : isKiss(person->currentAnimation) ? kKissing : kTalking;
        // An empty hero_ means that nothing is put up yet. The set is therefore chosen once per
        // conversation, and a later change of the person's dialog kind does not replace it. The
        // stance is taken over at once here, so that the two don't slide into place at the start.
        if (!hero_) {
            putUpSet(person->typeEventDialog);
            addHero(call);
            stance_ = wanted;
        }
        // Each frame covers 12% of what is left. From talking to kissing the distance goes from
        // 0.62 to about 0.592 in the first step, and after 20 frames some 8% of the gap remains.
        stance_ = {glm::mix(stance_.distance, wanted.distance, kStepShare),
                   glm::mix(stance_.turn, wanted.turn, kStepShare)};
        place(*hub().point_dialog_player, 1);
        place(*hub().point_dialog_human, -1);
        hero_->play(heroAnimation(person->currentAnimation));
        // The room light doubles as the record of whether the set is indoors, as putUpSet switches
        // it off for the street and the park.
        lamp_->intensity = !DefaultsData::night ? kLampByDay : roomLight_->enabled() ? kLampInARoom : kLampInTheStreet;
    }

    // The hero may never have been made, if no person was chosen while the camera ran. Clearing
    // hero_ is what makes the next late update build the set again.
    void onDisable() override {
        if (scenery_)
            scenery_->destroyChildren();
        if (hero_)
            hero_->object().destroy();
        hero_ = nullptr;
    }

private:
    void putUpSet(typeEventDialog kind) const {
        const std::string_view name = setFor(kind);
        GameObject& set = addFixture(name, *scenery_);
        const bool outdoors = name == "talk_street" || name == "talk_park";
        roomLight_->setEnabled(!outdoors);
        if (outdoors)
            lightAtNight(set);
        if (kind == typeEventDialog::mobile)
            addFixture("talk_farEnd", *scenery_);
        if (kind == typeEventDialog::meeting)
            addFixture("talk_tableForTwo", *scenery_);
        // This runs after the additions for calls and meetings, so that their night parts are
        // switched too.
        for (MeshRenderer* renderer : scenery_->getAllInChildren<MeshRenderer>()) {
            if (renderer->object().tag() == LocationManager::kNightTag) {
                renderer->castShadows = false;
                renderer->setEnabled(DefaultsData::night);
            }
        }
    }

    void addHero(bool withPhone) {
        GameObject& hero = addLikeness(*hub().point_dialog_player, avatar().object(), "Hero");
        if (withPhone)
            sceneData().mobile_object->copy(hero.findDescendant("Fingers.R"));
        hero_ = hero.get<Animator>();
    }

    // Side 1 is the player's and -1 the other person's. While they talk, the player stands at 0.62
    // turned by -52 degrees and the person at -0.62 turned by 52, so they mirror each other.
    void place(GameObject& point, float side) const {
        point.setLocalPosition(kRight * (side * stance_.distance));
        point.setLocalEuler({0, -side * stance_.turn, 0});
    }

    Ref<GameObject> scenery_;
    Ref<Light> lamp_;
    Ref<Component> roomLight_;
    Ref<Animator> hero_;
    Stance stance_ = kTalking;
};

Light& addLamp(GameObject& camera) {
    GameObject& object = camera.addChild("ConversationLamp");
    object.setLocalPosition({0, 1.2f, 1.2f});
    Light& lamp = object.add<Light>();
    lamp.color = kLampColor;
    lamp.range = 22;
    return lamp;
}

} // namespace

void addConversationStage(GameObject& stage, SceneControl& hub) {
    // It stands in the open, and the sun shines from the south.
    stage.setLocalEuler({0, 180, 0});

    hub.point_dialog_player = stage.addChild("PointDialogPlayer");
    hub.point_dialog_human = stage.addChild("PointDialogHuman");
    // People of the crowd are modelled at another height; the scale brings the person up or down
    // to the avatar's. Whatever hangs on this point, the effects included, is scaled along with
    // it.
    hub.point_dialog_human->setLocalScale(kOne * (People::kAvatarHeight / People::kCrowdHeight));
    Effects::addConversationEffects(*hub.point_dialog_human);
    // The loop resizes every child of the point, so it has to run while the effects are all that
    // hangs there.
    for (GameObject* effect : hub.point_dialog_human->childView()) {
        effect->setLocalScale(kOne * kEffectScale);
        effect->setLocalPosition(kEffectOffset);
    }

    GameObject& view = addStageCamera(stage, "ConversationCamera",
                                      {.eye = {0, 1.5f, 4.3f}, .target = {0, 1.12f, 0}, .background = {}});
    hub.camera_dialog = view;
    Camera& camera = *view.get<Camera>();
    camera.order = kCameraOrder;
    camera.background.reset();
    // The Director sits on the camera's own object, so switching that object on or off starts or
    // ends the conversation's staging.
    view.add<Director>(stage.addChild("Scenery"), addLamp(view), lightAsIndoors(view));
}

} // namespace game
