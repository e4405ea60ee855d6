#include "scenes/menu/MenuScene.h"

#include "panels/MainMenu.h"
#include "platform/model/Models.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/menu/MainMenuScreen.h"
#include "scenes/people/People.h"

namespace game {
namespace {

// Far from whatever is kept across scenes.
constexpr Vec3 kStagePlace{0, -600, 0};

// The hero stands on the stage's origin, and shows to the left of the pages.
constexpr Vec3 kEye = Vec3{0, 0.76f, 1.5f} * People::kAvatarHeight;
constexpr Vec3 kTarget = kUp * 0.79f * People::kAvatarHeight;
constexpr Lens kLens{.fieldOfView = 32, .nearPlane = 1, .shift = {-0.3f, 0}};
constexpr int kOverOtherCameras = 10;
constexpr Vec3 kHeroTurn{0, -14, 0};

constexpr Vec3 kSunAngles{36, 208, 0};
constexpr Color kSunColor = Color::hex(0x70593A);
// Brighter than the district's sun, so that it is the one that counts.
constexpr float kSunIntensity = 1.25f;
constexpr Color kSkyLight = Color::hex(0x8E93C2);
constexpr Color kHorizonLight = Color::hex(0xB09CA4);

// The light of a fair evening. In a district the clock sets it anew.
class EveningAir final : public Component {
public:
    void onStart() override {
        environment().ambientSky = kSkyLight;
        environment().ambientEquator = kHorizonLight;
    }
};

void addCamera(GameObject& stage) {
    GameObject& object = stage.addChild("MenuCamera");
    object.setLocalPosition(kEye);
    object.lookAt(kStagePlace + kTarget);
    Camera& camera = object.add<Camera>();
    camera.lens = kLens;
    camera.order = kOverOtherCameras;
}

void addSun(GameObject& stage) {
    GameObject& object = stage.addChild("MenuSun");
    object.setLocalEuler(kSunAngles);
    Light& sun = object.add<Light>(LightType::directional);
    sun.color = kSunColor;
    sun.intensity = kSunIntensity;
    object.add<EveningAir>();
}

void addScenery(GameObject& stage) {
    Models::create("menuPromenade", &stage).get<MeshRenderer>()->isStatic = true;
    MeshRenderer& skyline = *Models::create("menuSkyline", &stage).get<MeshRenderer>();
    skyline.castShadows = skyline.receiveShadows = false;
}

GameObject& addPreview(GameObject& stage, GameObject& model) {
    GameObject& preview = model.copy(&stage);
    model.destroy();
    preview.setLocalEuler(kHeroTurn);
    return preview;
}

void buildMenu() {
    GameObject& stage = GameObject::create("MenuStage");
    stage.setPosition(kStagePlace);
    addCamera(stage);
    addSun(stage);
    addScenery(stage);

    MainMenu& menu = createMainMenu();
    menu.male_object = addPreview(stage, People::maleAvatar());
    menu.female_object = addPreview(stage, People::femaleAvatar());
}

} // namespace

Scenes::Steps menuSteps() {
    return {buildMenu};
}

} // namespace game
