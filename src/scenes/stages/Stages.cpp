/*
 * Lays out the indoor stages in a row and supplies the parts they are built from: fixtures,
 * cameras, lights and indoor ambience. addStages places each stage before its builder fills it, so
 * the builders work in the stage's own space. The ambience is an observer on a stage's camera that
 * exchanges the global ambient colours around that camera's drawing.
 */
#include "scenes/stages/Stages.h"

#include "core/SceneControl.h"
#include "platform/model/Models.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

constexpr float kFirstStageX = 3000;
constexpr float kStageSpacing = 200;
// Less than the spacing, so that no stage shows in another's picture.
constexpr float kStageDepth = 80;

class IndoorAmbience final : public CameraObserver {
public:
    void onBeforeRender(Camera& camera) override { exchangeFor(camera); }
    void onAfterRender(Camera& camera) override { exchangeFor(camera); }

private:
    void exchangeFor(const Camera& camera) {
        // The observer is told of other cameras' drawing too, and acts only for the one on its own
        // object.
        if (&camera.object() != &object())
            return;
        // One exchange serves both ways: before drawing it brings the room's colours in and keeps
        // the street's, and after drawing it puts the street's back. The calls must therefore come
        // in pairs, or the two sets stay reversed.
        std::swap(environment().ambientSky, sky_);
        std::swap(environment().ambientEquator, equator_);
        std::swap(environment().ambientGround, ground_);
    }

    // The room's colours, and while the camera draws, the street's.
    Color sky_ = Color::hex(0x9498B2);
    Color equator_ = Color::hex(0x9293A8);
    Color ground_ = Color::hex(0x877F80);
};

} // namespace

void addStages(SceneControl& hub) {
    GameObject& row = hub.object().addChild("Stages");
    const auto next = [&row](std::string name) -> GameObject& {
        // The children are counted before the new one is added, so the stages stand at x = 3000,
        // 3200, 3400 and 3600.
        const float x = kFirstStageX + kStageSpacing * float(row.childCount());
        GameObject& stage = row.addChild(std::move(name));
        stage.setPosition(kRight * x);
        return stage;
    };
    addBoutiqueStage(next("BoutiqueStage"), hub);
    addSalonStage(next("SalonStage"), hub);
    addDealershipStage(next("DealershipStage"), hub);
    addConversationStage(next("ConversationStage"), hub);
    addParkingSpots(hub);
}

GameObject& addStageCamera(GameObject& stage, std::string name, const StageShot& shot) {
    GameObject& object = stage.addChild(std::move(name));
    object.setLocalPosition(shot.eye);
    // Eye and target must differ, since their difference is the direction of view.
    object.setLocalRotation(lookRotation(shot.target - shot.eye));
    Camera& camera = object.add<Camera>();
    camera.order = 1;
    camera.lens = {.fieldOfView = shot.fieldOfView, .farPlane = kStageDepth, .shift = shot.shift};
    camera.background = shot.background;
    return object;
}

GameObject& addFixture(std::string_view model, GameObject& parent) {
    GameObject& fixture = Models::create(model, &parent);
    // A model can hold several renderers, so the whole tree is marked.
    for (MeshRenderer* renderer : fixture.getAllInChildren<MeshRenderer>())
        renderer->isStatic = true;
    return fixture;
}

GameObject& addStageLight(GameObject& stage, std::string name) {
    GameObject& object = stage.addChild(std::move(name));
    object.setLocalEuler({35, 200, 0});
    object.add<Light>(LightType::directional).color = Color::hex(0x857658);
    return object;
}

Component& lightAsIndoors(GameObject& camera) {
    return camera.add<IndoorAmbience>();
}

} // namespace game
