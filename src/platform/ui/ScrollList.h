#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Sprite.h"

namespace platform {

// A window on its object's first child, the content, which is as long as it needs to be and as broad as the window.
// It follows a drag, glides on after it, and takes the wheel. A drag that starts on a row is no tap on that row.
class ScrollList : public Control {
public:
    Axis axis = Axis::vertical;
    // The thin mark that shows which part of a longer content is in view.
    Sprite thumb;

    // How far the content has moved from its start, in canvas units.
    float offset() const { return offset_; }
    void scrollToStart();
    void scrollBy(float distance);
    // By as little as brings this descendant wholly into view.
    void scrollTo(const GameObject& descendant);
    // Too fast for a finger that lands on it to mean a row.
    bool gliding() const;

    void press(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancelPress() override { held_ = false; }
    void onRealTimeUpdate() override;
    void onDisable() override {
        speed_ = 0;
        held_ = false;
    }
    void join(LayoutNode& node) override;

private:
    friend class Layout;

    float along(const PointerEvent& event) const;

    float offset_ = 0;
    // The greatest offset, as of the last layout.
    float range_ = 0;
    float speed_ = 0;
    bool held_ = false;
    float fingerAt_ = 0;
    float movedThisFrame_ = 0;
};

} // namespace platform
