/*
 * Finds objects by name or by shown text, and touches them as a finger would. A target is resolved
 * to an object, tapObstacle scrolls it into view and looks for a reason why a tap would fail, and
 * tap sends the pointer events when there is none. The questions about text read the interface's
 * list of elements instead of walking the objects.
 */
#include "driver/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

#include <ranges>

namespace game {
namespace {

using Interface::ElementInfo;

constexpr int kFinger = 1;
constexpr std::string_view kTextPrefix = "text=";

// Whether the names of `path`, outer to inner, occur in that order among `object` and its ancestors.
bool liesWithin(const GameObject* object, std::string_view path) {
    // For "Shop/Buy" the object Buy matches and leaves "Shop"; a List between them matches nothing
    // and is passed over; Shop empties the path. Running out of ancestors first means no match.
    for (; object && !path.empty(); object = object->parent()) {
        const std::size_t slash = path.rfind('/');
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is
        // compared.
        if (object->name() == path.substr(slash + 1))
            path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    }
    return path.empty();
}

// Searches depth first and returns the first match, parents before children. An inactive object
// hides everything below it. The name is the last part of the path, compared first so that the
// ancestors are climbed just for likely objects.
GameObject* findBelow(GameObject& object, std::string_view name, std::string_view path) {
    if (!object.activeInHierarchy())
        return nullptr;
    if (object.name() == name && liesWithin(&object, path))
        return &object;
    for (GameObject* child : object.childView())
        if (GameObject* found = findBelow(*child, name, path))
            return found;
    return nullptr;
}

bool isOrHolds(const GameObject& outer, const GameObject& inner) {
    return &inner == &outer || inner.isInside(outer);
}

// Takes the first enabled control. One that is enabled but not interactable still counts, which
// lets tapObstacle call it disabled instead of saying that it takes no taps.
const Control* tappedControl(const GameObject& object) {
    const std::initializer_list<const Control*> controls{object.get<Button>(), object.get<InputField>(),
                                                         object.get<Slider>()};
    const auto found = std::ranges::find_if(controls, [](const Control* each) { return each && each->enabled(); });
    return found == controls.end() ? nullptr : *found;
}

} // namespace

GameObject* Driver::find(const std::string& target) const {
    if (target.starts_with(kTextPrefix)) {
        const std::vector<ElementInfo> elements = Interface::elements();
        // Goes backwards so that, of several buttons with the same text, the one on top is found.
        for (const ElementInfo& element : elements | std::views::reverse)
            if (element.kind == ElementInfo::Kind::button && element.text == target.substr(kTextPrefix.size()))
                return element.object;
        return nullptr;
    }
    // The part after the last slash, or the whole target if there is none. A target that ends in a
    // slash has an empty name and finds nothing.
    const std::string_view name = std::string_view(target).substr(target.rfind('/') + 1);
    for (Canvas* canvas : Canvas::all())
        if (GameObject* found = name.empty() ? nullptr : findBelow(canvas->object(), name, target))
            return found;
    return nullptr;
}

GameObject& Driver::require(const std::string& target) const {
    GameObject* object = find(target);
    if (!object)
        throw DriverError(format("{} is absent", target));
    return *object;
}

std::string Driver::tapObstacle(const std::string& target) {
    GameObject* object = find(target);
    return object ? tapObstacle(*object) : format("{} is absent", target);
}

// Not a mere question: it scrolls, and the checks below rely on that. They go from the outside in,
// from visible to uncovered to tappable to enabled, so the first obstacle is the one named.
std::string Driver::tapObstacle(GameObject& object) {
    Interface::scrollIntoView(object);
    const Rect rect = Interface::visibleRect(object);
    if (rect.empty())
        return format("{} is off the screen", object.path());

    // Tests the middle of the visible part, the same point that tap presses.
    const GameObject* hit = Interface::hitTest(rect.center());
    // The target may be the control itself, a group around it, or a label on it.
    if (hit && !isOrHolds(object, *hit) && !object.isInside(*hit))
        return format("{} is covered by {}", object.path(), hit->path());
    // The control is sought on the object that was hit, not on the target, which may be just a
    // label or a group.
    const Control* control = hit ? tappedControl(*hit) : nullptr;
    if (!control)
        return format("{} takes no taps", object.path());
    return control->interactable ? "" : format("{} is disabled", hit->path());
}

void Driver::tap(const std::string& target) {
    tap(require(target));
}

void Driver::tap(GameObject& object) {
    if (const std::string obstacle = tapObstacle(object); !obstacle.empty())
        throw DriverError(obstacle);
    // Asked for only now, because tapObstacle may have scrolled the object to another place.
    const Vec2 point = Interface::visibleRect(object).center();
    Interface::pointerDown(kFinger, point);
    Interface::pointerUp(kFinger, point);
    // Press and release both come before this one step, so the whole tap falls into a single
    // frame.
    step();
}

std::string Driver::textOf(const std::string& target) const {
    const GameObject& object = require(target);
    std::string text;
    // Joins in the order of the elements: "Price" and "50" give two lines. Empty texts are left
    // out and add no line feed.
    for (const ElementInfo& element : Interface::elements())
        if (element.kind == ElementInfo::Kind::text && !element.text.empty() && isOrHolds(object, *element.object))
            text += (text.empty() ? "" : "\n") + element.text;
    return text;
}

// Looks at elements of every kind, so a button's text counts here, while textOf takes text
// elements alone.
bool Driver::shows(std::string_view text) const {
    return std::ranges::any_of(Interface::elements(),
                               [text](const ElementInfo& element) { return contains(element.text, text); });
}

void Driver::type(const std::string& text) {
    if (!Interface::fieldHasFocus())
        throw DriverError("no field has the focus");
    Interface::typeText(text);
    step();
}

} // namespace game
