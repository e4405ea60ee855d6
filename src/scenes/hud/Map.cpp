/*
 * Lays a scaled camera picture in a clipped window, with marks over it for the avatar, the way and
 * an out-of-sight goal. `addMap` builds the widgets and gives them to a `MapView`, whose four
 * public references must be set before its first update. Each update fits the picture, turns and
 * places the avatar's mark, renews the path if needed, lays the dots and places the goal's mark.
 * The fitting comes first because the other steps convert metres through `unitsPerMetre_`.
 */
#include "scenes/hud/Map.h"

#include "core/MyPlayer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/system/System.h"
#include "world/BuildObject.h"

namespace game {
namespace {

constexpr float kDotSize = 9;
constexpr float kDotSpacing = 12;
constexpr float kAvatarSize = 26;
constexpr float kGoalSize = 24;
constexpr float kFrameWidth = 6;
// The way is found anew when the avatar has gone this many metres.
constexpr float kStride = 1;

using Destination = std::function<Ref<BuildObject>()>;

// Scales the camera's picture to the window, and keeps what is drawn over it in place. The camera draws only while its
// picture is on the screen.
class MapView final : public Component {
public:
    MapView(Camera& camera, Vec2 ground, Destination destination)
        : camera_(camera), ground_(ground), destination_(std::move(destination)) {}

    Ref<ScreenRect> picture;
    Ref<GameObject> dots;
    Ref<GameObject> avatarMark;
    // Stands on the window's edge, towards a destination that is out of sight.
    Ref<GameObject> goalMark;

    // Forgetting the screen's size makes the next update fit the picture again, even if the screen
    // has not changed.
    void onEnable() override {
        camera_->setEnabled(true);
        screen_ = Vec2(0);
    }

    void onDisable() override {
        if (camera_)
            camera_->setEnabled(false);
    }

    void onRealTimeUpdate() override {
        // Nothing moves until there is an avatar, so `destination_` may itself ask for the avatar.
        if (!hasAvatar())
            return;
        fitPicture();
        const GameObject& hero = avatar().object();
        avatarMark->setLocalPosition(Vec3(toMap(hero.position()), 0));
        // The heading grows from the map's up (z) towards its right (x), against the sense of the
        // mark's angle, hence the minus. Facing +x gives 90 degrees, set as -90.
        avatarMark->setLocalEuler({0, 0, -glm::degrees(std::atan2(hero.forward().x, hero.forward().z))});

        BuildObject* goal = destination_();
        findWay(hero.position(), goal);
        layDots();
        pointAt(goal);
    }

private:
    void fitPicture() {
        const Vec2 screen(System::screen().width, System::screen().height);
        // Later updates stop here until the screen's size changes, so the lens and the window are
        // taken as constant in between.
        if (std::exchange(screen_, screen) == screen)
            return;
        window_ = object().get<ScreenRect>()->actualSize();
        const Vec2 pixels(camera_->target->width, camera_->target->height);
        // The orthographic size is half the picture's height in metres: 512 by 512 pixels at size
        // 60 see 120 by 120 metres.
        const Vec2 seen = pixels * (2 * camera_->lens.orthographicSize / pixels.y);
        const Vec2 fitting = window_ / ground_;
        const Vec2 covering = window_ / seen;
        // The smaller fitting scale shows all of the ground; the covering ones keep the picture's
        // edges out of the window and win if larger. A window of 220 with 110 metres of ground and
        // 120 metres seen gives max(2, 1.83) = 2, and a picture of 240.
        unitsPerMetre_ = std::max({std::min(fitting.x, fitting.y), covering.x, covering.y});
        picture->size = seen * unitsPerMetre_;
    }

    // The camera's position is the window's centre, and height is dropped.
    Vec2 toMap(Vec3 place) const {
        const Vec3 fromCentre = place - camera_->object().position();
        return Vec2(fromCentre.x, fromCentre.z) * unitsPerMetre_;
    }

    // 1 on the window's edge.
    float outwardness(Vec2 point, float margin) const {
        // With a half width of 110 and a margin of 12, a point 147 to the side gives 147 / 98 =
        // 1.5.
        const Vec2 share = glm::abs(point) / (window_ / 2.0f - margin);
        return std::max(share.x, share.y);
    }

    void findWay(Vec3 from, BuildObject* goal) {
        // Distance is measured from where the last path began, not from the last update, so slow
        // walking adds up too.
        if (goal == wayGoal_.get() && glm::distance(from, wayStart_) < kStride)
            return;
        wayGoal_ = goal;
        wayStart_ = from;
        // Without a goal the path is empty, and `layDots` then hides every dot.
        way_ = goal ? NavMesh::current()->findPath(from, goal->effect_open_pos) : std::vector<Vec3>();
    }

    // From the door backwards, so that the dots keep their places while the avatar walks.
    void layDots() {
        int laid = 0;
        float along = 0;
        for (std::size_t corner = way_.size(); corner >= 2; --corner) {
            const Vec2 from = toMap(way_[corner - 1]);
            const Vec2 to = toMap(way_[corner - 2]);
            const float length = glm::distance(from, to);
            // `along` carries over the corners to keep the spacing even: a stretch of 30 takes
            // dots at 0, 12 and 24, and the next one starts at 36 - 30 = 6. Dots outside the
            // window are skipped but still counted in the distance.
            for (; along < length; along += kDotSpacing)
                if (const Vec2 point = glm::mix(from, to, along / length); outwardness(point, 0) < 1)
                    showDot(laid++, point);
            along -= length;
        }
        for (GameObject* spare : dots->childView().subspan(std::size_t(laid)))
            spare->setActive(false);
    }

    // Dots are reused by index and copied from the first child when they run out, so `dots` must
    // hold at least one child.
    void showDot(int index, Vec2 point) {
        GameObject& dot = index < dots->childCount() ? *dots->child(index) : dots->child(0)->copy(dots);
        dot.setActive(true);
        dot.setLocalPosition(Vec3(point, 0));
    }

    void pointAt(BuildObject* goal) {
        const Vec2 point = goal ? toMap(goal->effect_open_pos) : Vec2(0);
        const float beyond = outwardness(point, kGoalSize / 2);
        goalMark->setActive(beyond > 1);
        // Dividing by `beyond` pulls the mark straight towards the centre until it meets the edge:
        // 147 at 1.5 becomes 98. The lower limit of 1 also prevents a division by zero at the
        // centre.
        goalMark->setLocalPosition(Vec3(point / std::max(beyond, 1.0f), 0));
    }

    Ref<Camera> camera_;
    Vec2 ground_;
    Destination destination_;
    // The size of the screen that the picture was last fitted for.
    Vec2 screen_{0};
    Vec2 window_{0};
    float unitsPerMetre_ = 1;

    std::vector<Vec3> way_;
    Vec3 wayStart_ = kZero;
    Ref<BuildObject> wayGoal_;
};

Widget addDisc(Widget parent, std::string name, Color color, float size, float border) {
    return parent.addImage(std::move(name), Sprite::circle(color).withBorder(border, Theme::kWhite)).size(size, size);
}

} // namespace

Widget addMap(Widget parent, GameObject& camera, Vec2 ground, Destination destination) {
    Widget map = parent.addGroup("Map");
    Widget window = map.addLayer("Window");
    window.rect().clipsChildren = true;
    Camera& lens = *camera.get<Camera>();
    auto& view = window.attach<MapView>(lens, ground, std::move(destination));
    view.picture = window.addImage("Picture", Sprite::picture(lens.target)).at(Anchor::center);

    const Color blue = Theme::fillOf(Role::neutral);
    Widget dots = window.addLayer("Way");
    view.dots = dots;
    // This hidden dot is both the first to be shown and the pattern for the copies in `showDot`.
    addDisc(dots, "Dot", blue, kDotSize, 2).hidden();
    Widget goal = addDisc(window, "Goal", Theme::fillOf(Role::danger), kGoalSize, 2).hidden();
    goal.addIcon("map-marker", Theme::kWhite, kGoalSize * 0.7f);
    view.goalMark = goal;
    Widget hero = addDisc(window, "Avatar", blue, kAvatarSize, 3);
    hero.addIcon("navigation", Theme::kWhite, kAvatarSize * 0.6f);
    view.avatarMark = hero;

    // It rounds the window's corners.
    map.addImage("Frame", Sprite::outline(Theme::kPanel, kFrameWidth + 1, Theme::kPanelRadius - 1)).fill(-kFrameWidth);
    return map;
}

} // namespace game
