#include "scenes/startup/Portrait.h"

#include "data/DefaultsData.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/people/People.h"

namespace game {
namespace {

constexpr Vec3 kEye = Vec3{0.35f, 0.72f, 2.15f} * People::kAvatarHeight;
constexpr Vec3 kAim = kUp * People::kAvatarHeight * 0.5f;
// From the best to the worst: the sun is in the south, and the shop fronts make the best background.
constexpr float kFacings[] = {180, 150, 210, 120, 240, 90, 270, 45, 315, 0};

constexpr Color kFillColor = Color::hex(0xFFE6C4);
constexpr float kFillByDay = 0.35f;
constexpr float kFillByNight = 0.85f;

// Turns the avatar, and the camera with it, to where nothing stands between the two, and lights its face.
class Portrait final : public Component {
public:
    void onEnable() override {
        GameObject& avatar = *object().parent();
        for (const float facing : kFacings) {
            avatar.setRotation(fromEuler({0, facing, 0}));
            if (isClear(avatar.position(), object().position()))
                return;
        }
        avatar.setRotation(fromEuler({0, kFacings[0], 0}));
    }

    void onUpdate() override { object().get<Light>()->intensity = DefaultsData::night ? kFillByNight : kFillByDay; }

private:
    static bool isClear(Vec3 avatar, Vec3 eye) {
        constexpr float kTolerance = 0.1f;
        eye.y = avatar.y;
        const std::vector<Vec3> way = NavMesh::current()->findPath(avatar, eye);
        return way.size() == 2 && glm::distance(Vec2(way[1].x, way[1].z), Vec2(eye.x, eye.z)) < kTolerance;
    }
};

} // namespace

void addPortraitCamera(GameObject& avatar) {
    avatar.addChild("LookAt").setLocalPosition(kAim);
    GameObject& object = avatar.addChild("Camera");
    object.setActive(false);
    object.setLocalPosition(kEye);
    object.setLocalRotation(lookRotation(kAim - kEye));

    // The right of the picture is left to the screen's panel.
    Camera& camera = object.add<Camera>();
    camera.lens = {.fieldOfView = 36, .farPlane = 70, .shift = {-0.56f, 0.05f}};
    camera.focus = avatar;
    // A passer-by would fill the picture.
    camera.clearsSightOfFocus = true;
    Light& fill = object.add<Light>();
    fill.color = kFillColor;
    fill.range = 16;
    object.add<Portrait>();
}

} // namespace game
