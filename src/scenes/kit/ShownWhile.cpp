/*
 * Puts a component on an element's parent that asks a condition at every real-time update and
 * switches the element to match, so the element needs a parent beforehand.
 */
#include "scenes/kit/ShownWhile.h"

#include "core/Hub.h"

namespace game {
namespace {

class Watcher final : public Component {
public:
    Watcher(GameObject& element, std::function<bool()> condition)
        : element_(element), condition_(std::move(condition)) {}

    void onRealTimeUpdate() override { element_->setActive(condition_()); }

private:
    Ref<GameObject> element_;
    std::function<bool()> condition_;
};

} // namespace

Widget showWhile(Widget element, std::function<bool()> condition) {
    // hasAvatar() comes first, so the condition is not asked without an avatar.
    element.object().parent()->add<Watcher>(element.object(), [condition] { return hasAvatar() && condition(); });
    return element.hidden();
}

Widget hideWhile(Widget element, std::function<bool()> condition) {
    element.object().parent()->add<Watcher>(element.object(), [condition] { return !hasAvatar() || !condition(); });
    return element;
}

} // namespace game
