/*
 * Finds a button by which the player can leave what is open, and tells whether an element lies
 * under another. `findCloseButton` picks by state and name, and uses `isCovered` to pass over
 * buttons that something else hides.
 */
#include "tutorial/Reach.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Interface.h"

#include <algorithm>
#include <ranges>

namespace game {
namespace {

// These put away what hinders nothing.
constexpr std::string_view kMinorCloseButtons[] = {"button_closeMessage", "button_closeGoals", "button_closeMinimap",
                                                   "ButtonClose"};

bool leadsOut(const std::string& name) {
    const bool closes = contains(name, "close") || contains(name, "Close");
    return name == "Button_CancelAction" || name == "ButtonExit" ||
           (closes && std::ranges::count(kMinorCloseButtons, name) == 0);
}

} // namespace

bool isCovered(const GameObject& element) {
    // Only the centre is tested, and a hit on something inside the element, or around it, does not
    // count. An element with no visible part is reported as not covered, so `findCloseButton`
    // checks `inView` separately.
    const Rect rect = Interface::visibleRect(element);
    const GameObject* hit = rect.empty() ? nullptr : Interface::hitTest(rect.center());
    return hit && hit != &element && !hit->isInside(element) && !element.isInside(*hit);
}

GameObject* findCloseButton() {
    const std::vector<Interface::ElementInfo> elements = Interface::elements();
    // The search runs from the end of the list, so the last match wins.
    for (const Interface::ElementInfo& element : elements | std::views::reverse)
        if (element.kind == Interface::ElementInfo::Kind::button && element.enabled && element.inView &&
            leadsOut(element.object->name()) && !isCovered(*element.object))
            return element.object;
    return nullptr;
}

} // namespace game
