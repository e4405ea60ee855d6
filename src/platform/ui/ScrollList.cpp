/*
 * Moves a list's content by an offset that scrolling keeps between 0 and the range of the last
 * layout. Drags shift the offset at once, and the frame update turns their sum into a smoothed
 * speed, which it spends as a fading glide once the finger is off. Jumping to the start or to a
 * descendant ends a glide.
 */
#include "platform/ui/ScrollList.h"

#include "platform/scene/Time.h"
#include "platform/ui/Layout.h"

namespace platform {
namespace {

// Speeds are in canvas units a second.
constexpr float kRestingSpeed = 12;
constexpr float kGlidingSpeed = 200;
constexpr float kTopSpeed = 5000;
// The share of its speed that a gliding list keeps from frame to frame.
constexpr float kGlide = 0.955f;
// How quickly a held list's speed follows the finger's.
constexpr float kSpeedSmoothing = 0.35f;

} // namespace

void ScrollList::scrollToStart() {
    offset_ = 0;
    speed_ = 0;
}

void ScrollList::scrollBy(float distance) {
    offset_ = std::clamp(offset_ + distance, 0.0f, range_);
}

void ScrollList::scrollTo(const GameObject& descendant) {
    const Layout layout = Layout::ofScreen();
    const LayoutNode* window = layout.find(object());
    const LayoutNode* target = layout.find(descendant);
    if (!window || !target)
        return;
    const int index = int(axis);
    const float pastStart = window->placement.fromPixels(target->bounds.min())[index];
    const float pastEnd = window->placement.fromPixels(target->bounds.max())[index] - window->size[index];
    // In a window 400 long, a target from 450 to 500 gives min(450, 100), so 100; one that starts
    // at -30 gives -30, and one in view gives 0. A target longer than the window stops at its
    // start.
    scrollBy(std::min(pastStart, std::max(pastEnd, 0.0f)));
    speed_ = 0;
}

bool ScrollList::gliding() const {
    return !held_ && std::abs(speed_) > kGlidingSpeed;
}

float ScrollList::along(const PointerEvent& event) const {
    return axis == Axis::horizontal ? -event.position.x : event.position.y;
}

void ScrollList::press(const PointerEvent& event) {
    held_ = true;
    speed_ = 0;
    movedThisFrame_ = 0;
    fingerAt_ = along(event);
}

void ScrollList::drag(const PointerEvent& event) {
    const float moved = along(event) - std::exchange(fingerAt_, along(event));
    movedThisFrame_ += moved;
    scrollBy(moved);
}

void ScrollList::release(const PointerEvent&) {
    held_ = false;
}

void ScrollList::onRealTimeUpdate() {
    if (held_) {
        // One frame may bring several drags or none. A finger that rests adds 0, so the speed
        // sinks before the release.
        const float fingerSpeed = std::exchange(movedThisFrame_, 0) / Time::kFrameSeconds;
        speed_ = glm::mix(speed_, std::clamp(fingerSpeed, -kTopSpeed, kTopSpeed), kSpeedSmoothing);
    } else if (speed_ != 0) {
        scrollBy(speed_ * Time::kFrameSeconds);
        // At either end the glide has nowhere to go, and content that fits has a range of 0 and
        // stops at once.
        const bool stops = std::abs(speed_) < kRestingSpeed || offset_ <= 0 || offset_ >= range_;
        speed_ = stops ? 0 : speed_ * kGlide;
    }
}

void ScrollList::join(LayoutNode& node) {
    Control::join(node);
    node.list = this;
}

} // namespace platform
