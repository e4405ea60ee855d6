/*
 * Builds small interface trees for the tests: a canvas, plain boxes and a ready-made scrolling
 * list. Each builder returns a reference to what it added, so calls nest from canvas to box to
 * component. A box is read back as a pixel rectangle, which the stream operator prints when a
 * comparison fails.
 */
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/system/System.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollList.h"

#include <ostream>

namespace platform {

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

inline GameObject& addCanvas() {
    GameObject& canvas = GameObject::create("Canvas");
    canvas.add<Canvas>();
    return canvas;
}

// At its parent's top left, unless the parent has a layout group.
inline GameObject& addRect(GameObject& parent, Vec2 size, std::string name = "Box") {
    GameObject& box = parent.addChild(std::move(name));
    ScreenRect& rect = box.add<ScreenRect>();
    // Anchors count y upward, so {0, 1} is the top left, while pixel rectangles count y downward.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.size = size;
    return box;
}

inline Rect pixelsOf(const GameObject& object) {
    return object.get<ScreenRect>()->pixelRect();
}

// A window of 200 x 300 on ten buttons, each 100 high.
inline ScrollList& addList(GameObject& parent) {
    GameObject& window = addRect(parent, {200, 300});
    GameObject& content = addRect(window, Vec2(kFit));
    content.add<LayoutGroup>();
    // The content comes to 1000, so the 300 high window can scroll by 700 at most.
    for (int i = 0; i < 10; ++i)
        addRect(content, {kFit, 100}, "row_" + std::to_string(i)).add<Button>();
    return window.add<ScrollList>();
}

} // namespace platform
