#include "core/SceneControl.h"
#include "platform/model/Models.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"
#include "scenes/stages/Stages.h"

namespace game {
namespace {

constexpr Vec3 kFirstTurn{0, 50, 0};
constexpr float kDegreesPerSecond = 12;
// The sun stays on here, and only the brightest light counts.
constexpr float kBrighterThanTheSun = 1.05f;

// Starts from the car's best side at every visit.
class Turntable final : public Component {
public:
    void onEnable() override { object().setLocalEuler(kFirstTurn); }
    void onUpdate() override { object().rotate(kUp * (-kDegreesPerSecond * Time::kFrameSeconds)); }
};

} // namespace

void addDealershipStage(GameObject& stage, SceneControl& hub) {
    // The hub shows the whole stage, and so its camera, while the player is in a dealership.
    hub.pointCarDealership = stage;
    stage.setActive(false);
    addFixture("showroom", stage);
    GameObject& turntable = Models::create("showroomTurntable", &stage);
    turntable.add<Turntable>();
    turntable.addChild("positionObject");
    addStageLight(stage, "DealershipLight").get<Light>()->intensity = kBrighterThanTheSun;
    lightAsIndoors(addStageCamera(stage, "DealershipCamera",
                                  {.eye = {0, 2.6f, 11}, .target = {0, 0.9f, 0}, .background = Color::hex(0xC2CBD9)}));
}

} // namespace game
