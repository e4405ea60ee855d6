/*
 * Enters elements in the slots of their object's layout node and answers questions about their
 * place on the screen. An anchored position is simply the object's local position, whereas sizes
 * and pixel rectangles are results of the layout, so their getters run `Layout::ofScreen` before
 * they read the field.
 */
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScreenRect.h"

// The elements that are little more than their fields.
namespace platform {

float Canvas::pixelsPerUnit() const {
    // A 1920 by 1200 screen against 1280 by 720 gives 1.5 and 1.67; the lesser, 1.5, lets the
    // whole reference area fit. The floor of one pixel keeps the scale above zero.
    const Vec2 scale = glm::max(screenArea().size(), Vec2(1)) / referenceResolution;
    return std::min(scale.x, scale.y);
}

Vec3 ScreenRect::anchoredPosition() const {
    return object().localPosition();
}

void ScreenRect::setAnchoredPosition(Vec3 position) {
    object().setLocalPosition(position);
}

Vec2 ScreenRect::actualSize() {
    Layout::ofScreen();
    return actualSize_;
}

Rect ScreenRect::pixelRect() {
    Layout::ofScreen();
    return pixelRect_;
}

void ScreenRect::join(LayoutNode& node) {
    node.rect = this;
}

void LayoutGroup::join(LayoutNode& node) {
    node.group = this;
}

void Image::join(LayoutNode& node) {
    node.image = this;
}

void ModelView::join(LayoutNode& node) {
    node.model = this;
}

} // namespace platform
