#include "scenes/district/Usher.h"

#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Layout.h"
#include "scenes/district/StreetPlan.h"

#include <algorithm>

namespace game {
namespace {

using namespace StreetPlan;

constexpr double kInterval = 0.6;
// The street is busy with this many people so near to the avatar's place on it.
constexpr int kEnoughPeople = 7;
constexpr float kNear = 22;
// Along the street from the avatar: where an entrance is looked for, and where the walk ends.
constexpr float kNearestEntrance = 12;
constexpr float kFarthestEntrance = 32;
constexpr float kWalkBeyond = 24;
// An entrance lies this far off the screen, as a share of the screen's height.
constexpr float kScreenMargin = 0.12f;
// Nobody enters closer than this to somebody else.
constexpr float kElbowRoom = 2.5f;
constexpr float kLanes[] = {0, 1.2f, 0.4f, 1.6f, 0.8f};
// An avatar that covers this much of the street between two turns is going somewhere.
constexpr float kStride = 1;

int nearestStreet(float z) {
    return std::clamp(int(std::lround((z - walkLineZ(0)) / kStreetPitch)), 0, kStreets - 1);
}

auto peopleWithin(float reach, Vec3 place) {
    return std::ranges::count_if(sceneData().humans_folder->childView(), [=](const GameObject* person) {
        return person->activeSelf() && glm::distance(person->position(), place) < reach;
    });
}

bool inSight(Vec3 place) {
    const std::optional<Vec2> point = hub().camera_main->get<Camera>()->worldToScreen(place);
    return point && screenArea().grown(kScreenMargin * screenArea().height).contains(*point);
}

std::optional<Vec3> findEntrance(Vec3 middle, float side) {
    for (float along = kNearestEntrance; along <= kFarthestEntrance; along += kElbowRoom) {
        const auto place = NavMesh::current()->nearestWalkway(middle + Vec3(side * along, 0, 0), kElbowRoom);
        if (place && !inSight(*place) && !inSight(*place + kUp * 2.0f) && peopleWithin(kElbowRoom, *place) == 0)
            return place;
    }
    return std::nullopt;
}

void sendPast(GameObject& person, Vec3 middle, float side) {
    const std::optional<Vec3> entrance = findEntrance(middle, side);
    if (!entrance)
        return;
    person.setPosition(*entrance);
    person.setActive(true);
    person.get<NavAgent>()->setDestination(middle - Vec3(side * kWalkBeyond, 0, 0));
}

} // namespace

void Usher::onUpdate() {
    if (Time::now() < nextTime_ || !hasAvatar() || DefaultsData::introMode || !sceneData().humans_folder)
        return;
    nextTime_ = Time::now() + kInterval;
    const Vec3 position = avatar().object().position();
    const float stride = position.x - std::exchange(lastX_, position.x);
    const Vec3 middle{position.x, 0, walkLineZ(nearestStreet(position.z))};
    if (!hub().camera_main->activeSelf() || hub().menuOpen() || peopleWithin(kNear, middle) >= kEnoughPeople)
        return;

    const auto people = sceneData().humans_folder->children();
    const auto hidden = std::ranges::find(people, false, &GameObject::activeSelf);
    if (hidden == people.end())
        return;
    ++turns_;
    const bool fromEast = std::abs(stride) > kStride ? stride > 0 : turns_ % 2 == 0;
    sendPast(**hidden, middle + kForward * kLanes[turns_ % std::size(kLanes)], fromEast ? 1 : -1);
}

} // namespace game
