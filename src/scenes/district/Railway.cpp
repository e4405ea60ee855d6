#include "core/LocationManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/district/CityView.h"
#include "scenes/district/Pieces.h"

#include <array>

namespace game {
namespace {

using namespace StreetPlan;

constexpr float kTrackZ = kTown.min.y - 1.7f;
constexpr float kTrackPiece = 28;
constexpr int kPiecesWest = 11;
constexpr int kPiecesEast = 11;
// Before the station's door, across the road from the platform: the parked train stays out of the first view.
constexpr Vec3 kStart{kStationX, 0, frontZ(0) - 2.5f};
constexpr float kRideFarPlane = 520;
constexpr float kRideCharacterDistance = 50;

// Where the camera is and what it looks at, from the middle of the train, at even steps of the ride. It starts ahead
// of the train, low over the water, lets it pass, rises to show the town, and comes down where the game begins.
struct Shot {
    Vec3 eye;
    Vec3 target;
};
// clang-format off
constexpr std::array kShots{
    Shot{{ 38,  2, -11}, { 8, 3,  2}},
    Shot{{ 12,  4, -22}, { 5, 4,  6}},
    Shot{{-22, 10, -24}, {14, 5, 16}},
    Shot{{-16, 15, -28}, { 4, 4, 22}},
    Shot{{  5, 12, -16}, {-1, 1, 12}},
};
// clang-format on

// On the train. The ride ends with the train still moving, so this slides the coaches along it to bring them to a
// gentle stop, and flies the camera around them.
class RideDirector final : public Component {
public:
    Ref<GameObject> coaches;
    Ref<GameObject> camera;

    void onLateUpdate() override {
        const float length = LocationManager::introRideLength();
        const float left = glm::clamp(object().localPosition().z / length, 0.0f, 1.0f);
        if (left == left_)
            return;
        left_ = left;
        coaches->setLocalPosition({0, 0, (std::pow(left, kBraking) - left) * length});
        // Once it stands, it is scenery like any other.
        MeshRenderer& body = *coaches->get<MeshRenderer>();
        body.isStatic = body.fadesWhenInTheWay = left < kArrived;
        const Shot shot = shotAt(1 - left);
        camera->setPosition(coaches->position() + shot.eye);
        camera->lookAt(coaches->position() + shot.target);
    }

private:
    static constexpr float kBraking = 1.5f;
    static constexpr float kArrived = 1e-5f;

    // A Bezier curve with the shots as its control points.
    static Shot shotAt(float progress) {
        auto shots = kShots;
        for (std::size_t count = shots.size() - 1; count > 0; --count)
            for (std::size_t index = 0; index < count; ++index)
                shots[index] = {glm::mix(shots[index].eye, shots[index + 1].eye, progress),
                                glm::mix(shots[index].target, shots[index + 1].target, progress)};
        return shots.front();
    }

    float left_ = -1;
};

void addLine(Site& site, GameObject& root) {
    for (int piece = -kPiecesWest; piece < kPiecesEast; ++piece) {
        const Vec3 middle{(static_cast<float>(piece) + 0.5f) * kTrackPiece, 0, kTrackZ};
        const bool atPlatform = std::abs(middle.x) < kTrackPiece;
        const char* model = middle.x < kTown.min.x   ? "city_trackInCountry"
                            : middle.x > kTown.max.x ? "city_trackOnBridge"
                            : atPlatform             ? "city_trackAtPlatform"
                                                     : "city_trackInTown";
        const int seed = middle.x < kTown.min.x ? -piece % 4 : 0;
        site.place(root, model, middle, kFacingSouth, {{"w", double{kTrackPiece}}, {"seed", seed}});
    }
    lightAtNight(site.place(root, "city_platform", {kStationX, 0, kTown.min.y}));
}

void addStandIns(GameObject& parent) {
    const ModelArguments plan{{"streets", kStreets},
                              {"blocks", kBlocks},
                              {"pitch", double{kStreetPitch}},
                              {"spacing", double{kAvenuePitch}},
                              {"w", double{kBlockWidth}}};
    GameObject& town = Models::create("city_farTown", &parent, plan);
    town.setPosition({0, 0, frontZ(0)});
    town.setLocalEuler({0, kFacingSouth, 0});
    town.get<MeshRenderer>()->castShadows = false;
}

void addTrain(GameObject& root, LocationManager& manager) {
    // The ride goes down this object's z axis: eastwards.
    GameObject& line = root.addChild("Line");
    line.setPosition({kStationX, 0, kTrackZ});
    line.setLocalEuler({0, kFacingWest, 0});
    manager.point_FinishTrain = line.addChild("point_FinishTrain");
    manager.point_StartTrain = line.addChild("point_StartTrain");
    manager.point_StartTrain->setLocalPosition({0, 0, LocationManager::introRideLength()});

    manager.object_train = line.addChild("object_train");
    manager.camera_train = root.addChild("camera_train");
    Camera& camera = manager.camera_train->addChild("Camera").add<Camera>();
    camera.layers &= ~kFarTownLayer;
    camera.characterDistance = kRideCharacterDistance;
    Lens& lens = camera.lens;
    lens.fieldOfView = CityView::kFieldOfView;
    lens.nearPlane = CityView::kNearClip;
    lens.farPlane = kRideFarPlane;

    auto& director = manager.object_train->add<RideDirector>();
    director.coaches = Models::create("city_train", manager.object_train);
    director.camera = camera.object();
}

} // namespace

void addRailway(Site& site, LocationManager& manager) {
    GameObject& root = GameObject::create("Railway");
    addLine(site, root);
    addTrain(root, manager);
    addStandIns(*manager.camera_train);
    manager.point_Start = root.addChild("point_Start");
    manager.point_Start->setPosition(kStart);
}

} // namespace game
