#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Forward.h"
#include "driver/Driver.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Time.h"
#include "platform/system/Keyboard.h"
#include "world/BuildObject.h"
#include "world/ManagerJoystick.h"

namespace game {
namespace {

constexpr int kThumb = 2;
constexpr float kCornerReach = 0.3f;
constexpr float kLookAhead = 0.8f;
// The avatar's forward motion counts this many times the sideways one.
constexpr float kForwardGain = 1.5f;
// Without coming this much nearer to the next corner in this long, the avatar is stuck.
constexpr float kMinProgress = 0.2f;
constexpr int kPatienceFrames = Time::kFramesPerSecond / 2;
constexpr int kMaxSidesteps = 6;
constexpr int kSidestepFrames = 10;
// A push below this on one axis leaves that axis's keys alone, which gives eight directions.
constexpr float kKeyThreshold = 0.38f;

Vec2 flat(Vec3 v) {
    return {v.x, v.z};
}

// A point a little further along the line from `start` to `end`. Aiming there, and not at `end`, keeps to the line even
// with the eight directions of the keys.
Vec2 pointAhead(Vec2 start, Vec2 end, Vec2 here) {
    const float length = glm::distance(start, end);
    const Vec2 along = (end - start) / length;
    return start + along * std::min(length, glm::dot(here - start, along) + kLookAhead);
}

// Holds the joystick with a finger or, where there is none on the screen, the arrow keys.
class Thumb {
public:
    ~Thumb() {
        if (pressed_)
            Interface::pointerUp(kThumb, pad_.center());
        holdKeys(Vec2(0));
    }

    // Pushes so that the avatar goes along `way`.
    void steer(Vec2 way) {
        const GameObject& camera = *hub().camera_main;
        const glm::mat2 motionOfPush(flat(camera.right()), flat(camera.forward()) * kForwardGain);
        const Vec2 push = glm::normalize(glm::inverse(motionOfPush) * way);
        if (System::deviceType() == DeviceType::desktop)
            holdKeys(push);
        else if (glm::distance(push, hub().managerJoystick->posInput) > 0.02f)
            dragKnob(push);
    }

private:
    static void holdKeys(Vec2 push) {
        const std::pair<const char*, float> keys[] = {
            {"Left", -push.x}, {"Right", push.x}, {"Down", -push.y}, {"Up", push.y}};
        for (const auto& [key, amount] : keys)
            (amount > kKeyThreshold ? Keyboard::press : Keyboard::release)(key);
    }

    void dragKnob(Vec2 push) {
        const ManagerJoystick& joystick = *hub().managerJoystick;
        if (joystick.posInput == Vec2(0)) {
            if (std::exchange(pressed_, false))
                Interface::pointerUp(kThumb, pad_.center());
            pad_ = Interface::visibleRect(joystick.object());
            if (pad_.empty())
                throw DriverError("the joystick is not on the screen");
            if (const GameObject* hit = Interface::hitTest(pad_.center()); hit != &joystick.object())
                throw DriverError(format("the joystick is covered by {}", hit ? hit->path() : "nothing"));
            Interface::pointerDown(kThumb, pad_.center());
            pressed_ = true;
        }
        Interface::pointerMove(kThumb, pad_.center() + Vec2(push.x, -push.y) * pad_.size());
    }

    Rect pad_;
    bool pressed_ = false;
};

Vec2 here() {
    return flat(avatar().object().position());
}

// Gives the direction in which the avatar got stuck, or nothing once it has arrived.
std::optional<Vec2> followPath(Driver& driver, Thumb& thumb, Vec3 goal) {
    const std::vector<Vec3> corners = NavMesh::current()->findPath(avatar().object().position(), goal);
    if (corners.empty())
        throw DriverError(
            format("no way leads from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", here().x, here().y, goal.x, goal.z));

    for (const Vec3 corner : corners) {
        const Vec2 start = here();
        float nearest = 1e30f;
        int framesWithoutProgress = 0;
        for (float left; (left = glm::distance(here(), flat(corner))) > kCornerReach; driver.step()) {
            if (avatar().mode_visible != modeVisiblePlayer::none)
                throw DriverError("the avatar was taken off the street");
            if (left < nearest - kMinProgress) {
                nearest = left;
                framesWithoutProgress = 0;
            } else if (++framesWithoutProgress > kPatienceFrames) {
                return flat(corner) - here();
            }
            thumb.steer(pointAhead(start, flat(corner), here()) - here());
        }
    }
    return std::nullopt;
}

} // namespace

void Driver::walk(const std::string& buildingId) {
    if (!hasAvatar())
        throw DriverError("there is no avatar");
    const Ref<BuildObject> building = findRow(sceneData().dict_builds, buildingId);
    if (!building)
        throw DriverError(format("there is no building {}", buildingId));
    walkTo(building->effect_open_pos);
}

void Driver::walkTo(Vec3 goal) {
    if (!hasAvatar() || avatar().mode_visible != modeVisiblePlayer::none)
        throw DriverError("the avatar is not out in the street");

    std::optional<Thumb> thumb(std::in_place);
    // The mesh knows nothing of the player's parked cars: at a snag, step aside, further each time, and plan anew.
    for (int sidesteps = 1; const std::optional<Vec2> blocked = followPath(*this, *thumb, goal); ++sidesteps) {
        if (sidesteps > kMaxSidesteps)
            throw DriverError(format("the avatar does not move on from ({:.1f}, {:.1f})", here().x, here().y));
        const Vec2 aside = Vec2(blocked->y, -blocked->x) * (sidesteps % 2 ? 1.0f : -1.0f);
        for (int frame = 0; frame < sidesteps * kSidestepFrames; ++frame, step())
            thumb->steer(aside);
    }
    thumb.reset();
    step();
}

} // namespace game
