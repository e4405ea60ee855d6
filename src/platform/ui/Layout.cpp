/*
 * Builds the flat array of nodes that painting, touch and inspection read. For each canvas `add`
 * first collects the active objects depth first, then has `arrange` run over them, then places
 * them in pixels from parent to child, and last appends them to the drawing order. The steps
 * depend on this order, for each reads what the one before has set. Placing also writes back to
 * the components: rectangles learn their size and place, and lists get their range and a clamped
 * offset.
 */
#include "platform/ui/Layout.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/system/System.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollList.h"

namespace platform {
namespace {

// In canvas units.
constexpr float kScreenEdge = 8;

// Reserved up front to spare the array from growing in steps; a larger screen still grows it.
constexpr std::size_t kUsualNodeCount = 400;

// The parent's placement, then the object's own position, scale and turn about its pivot.
Placement placementOf(const LayoutNode& node, const Placement& parent) {
    const GameObject& object = *node.object;
    // A rectangle's pivot has y up while the layout has y down: a pivot of (0, 1) is the top left
    // corner. Without a rectangle the pivot is the middle.
    const Vec2 pivot = node.size * (node.rect ? Vec2(node.rect->pivot.x, 1 - node.rect->pivot.y) : Vec2(0.5f));
    const Vec2 moved(object.localPosition().x, -object.localPosition().y);
    Placement placement{parent.toPixels(node.corner + pivot + moved), parent.scale, parent.direction};
    // The scale and rotation of a model's view are its models'.
    if (!node.model) {
        placement.scale *= glm::abs(Vec2(object.localScale()));
        const Vec2 right = object.localRotation() * kRight;
        // An unrotated object keeps its parent's direction exactly, which matters because
        // `turned()` compares without tolerance. An axis that points straight out of the screen
        // has no length there and cannot give a direction.
        if (lengthSquared(right) > 0 && object.localRotation() != kNoRotation)
            placement.direction = parent.turn(glm::normalize(Vec2(right.x, -right.y)));
    }
    // Steps back from the pivot to the top left with the new scale and direction, so the pivot
    // stays put. With the pivot at pixel 50 in the middle of a width of 100, scale 2 gives an
    // origin of -50.
    placement.origin = placement.toPixels(-pivot);
    return placement;
}

void keepOnScreen(LayoutNode& node) {
    const Rect allowed = screenArea().grown(-kScreenEdge * node.placement.scale.x);
    const Rect bounds = node.placement.bounds(node.size);
    // Bounds of 700 to 820 against an allowed 8 to 792 move by -28. An element too large to fit is
    // aligned at its left or top edge, because the outer `max` has the last word.
    node.placement.origin += glm::max(allowed.min() - bounds.min(), glm::min(allowed.max() - bounds.max(), Vec2(0)));
}

Rect clipForChildren(const LayoutNode& node) {
    const bool clips = node.list || (node.rect && node.rect->clipsChildren);
    return clips ? node.clip.intersection(node.bounds) : node.clip;
}

} // namespace

Vec2 Placement::fromPixels(Vec2 pixel) const {
    const Vec2 away = pixel - origin;
    // `direction` has length 1, so the two dot products undo the turn and the division undoes the
    // scale. The tiny floor avoids dividing by zero for an element scaled to nothing.
    return Vec2(glm::dot(away, direction), glm::dot(away, turn({0, 1}))) / glm::max(scale, Vec2(1e-6f));
}

Rect Placement::bounds(Vec2 size) const {
    // Adds up how far both sides reach along each screen axis: 100 by 40 turned by a quarter
    // becomes 40 by 100.
    const Vec2 half = (glm::abs(turn({size.x * scale.x, 0})) + glm::abs(turn({0, size.y * scale.y}))) / 2.0f;
    const Vec2 center = toPixels(size / 2.0f);
    return Rect::between(center - half, center + half);
}

bool LayoutNode::contains(Vec2 pixel) const {
    // The second test is made in the element's own units, so a turned element is hit on its true
    // shape and not on its upright bounds.
    return clip.contains(pixel) && Rect::between({0, 0}, size).contains(placement.fromPixels(pixel));
}

Rect LayoutNode::inner() const {
    const Insets padding = group ? group->padding : Insets();
    return Rect::between({padding.left, padding.top}, size - Vec2(padding.right, padding.bottom));
}

Rect screenArea() {
    const Screen screen = System::screen();
    return {0, 0, float(screen.width), float(screen.height)};
}

Layout Layout::ofScreen() {
    std::vector<Canvas*> canvases = Canvas::all();
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->inWorld || canvas->object().destroyed(); });
    // A higher order is added later and lies on top; canvases of equal order keep the sequence in
    // which they were listed.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    Layout layout;
    layout.nodes_.reserve(kUsualNodeCount);
    for (const Canvas* canvas : canvases)
        layout.add(*canvas, screenArea());
    return layout;
}

void Layout::add(const Canvas& canvas, Rect area, float opacity) {
    const int first = int(nodes_.size());
    collect(canvas.object(), -1);
    // Taken only after `collect`, which may move the array as it grows.
    LayoutNode& root = nodes_[first];
    root.size = area.size() / canvas.pixelsPerUnit();
    root.placement = {area.min(), Vec2(canvas.pixelsPerUnit())};
    root.bounds = area;
    root.clip = screenArea();
    root.opacity = opacity;
    arrange(nodes_, first);
    // A parent stands before its children, so its placement is ready when theirs is worked out.
    // The root has no parent and was set by hand above.
    for (int index = first + 1; index < root.end; ++index)
        place(nodes_[index]);
    // Lifted nodes are drawn after the rest of their own canvas, yet still below the next canvas.
    // If the second of three nodes is lifted, the order is 0, 2, 1.
    for (const bool onTop : {false, true})
        for (int index = first; index < root.end; ++index)
            if (nodes_[index].onTop == onTop)
                drawingOrder_.push_back(index);
}

void Layout::collect(GameObject& object, int parent) {
    const int index = int(nodes_.size());
    LayoutNode& node = nodes_.emplace_back(LayoutNode{.object = &object, .parent = parent});
    for (const auto& component : object.components()) {
        if (!component->enabled())
            continue;
        if (auto* element = dynamic_cast<Element*>(component.get()))
            element->join(node);
        else if (auto* particles = dynamic_cast<ParticleSystem*>(component.get()))
            node.particles = particles;
    }
    // Copied now, because the recursion below may move the array and leave `node` dangling; for
    // the same reason `end` is set through the index. Children of a model view that have no
    // `ScreenRect` stay out of the layout.
    const bool holdsModels = node.model;
    for (GameObject* child : object.childView())
        if (child->activeSelf() && (!holdsModels || child->get<ScreenRect>()))
            collect(*child, index);
    nodes_[index].end = int(nodes_.size());
}

void Layout::place(LayoutNode& node) {
    const LayoutNode& parent = nodes_[node.parent];
    // A list scrolls its first child, the node right after it. This has to come before
    // `placementOf`, which reads the corner that `scroll` sets.
    if (parent.list && &node == &parent + 1)
        scroll(parent, node);
    node.placement = placementOf(node, parent.placement);
    if (node.rect && node.rect->keepOnScreen)
        keepOnScreen(node);
    node.bounds = node.placement.bounds(node.size);

    // A lifted node escapes the clips of its ancestors but still takes on their opacity. What is
    // below it is on top too.
    const bool lifted = node.rect && node.rect->onTop;
    node.onTop = lifted || parent.onTop;
    node.clip = lifted ? screenArea() : clipForChildren(parent);
    node.opacity = parent.opacity * (node.rect ? node.rect->opacity : 1);
    // Parts of a control, such as a button's label, share its pressed and disabled look. A control
    // inside another, or a lifted node, begins afresh.
    const bool looksLikeParent = !lifted && !node.control;
    node.pressed = (looksLikeParent && parent.pressed) || (node.button && node.button->pressed());
    // A list that cannot be scrolled does not make its content look disabled.
    node.disabled = (looksLikeParent && parent.disabled) || (node.control && !node.list && !node.control->interactable);
    if (node.rect) {
        node.rect->actualSize_ = node.size;
        node.rect->pixelRect_ = node.bounds;
    }
}

void Layout::scroll(const LayoutNode& window, LayoutNode& content) {
    ScrollList& list = *window.list;
    const int axis = int(list.axis);
    // Content of 800 in a window of 200 gives a range of 600, and an offset of 650 is pulled back
    // to 600. So a list whose content has shrunk corrects itself at the next layout.
    list.range_ = std::max(0.0f, content.size[axis] - window.size[axis]);
    list.offset_ = std::clamp(list.offset_, 0.0f, list.range_);
    content.corner[axis] = -list.offset_;
}

const LayoutNode* Layout::find(const GameObject& object) const {
    // Searches all the nodes in turn. The pointer leads into this layout and does not outlast it,
    // nor a further `add`.
    const auto found = std::ranges::find(nodes_, &object, &LayoutNode::object);
    return found == nodes_.end() ? nullptr : &*found;
}

const LayoutNode* Layout::touchedAt(Vec2 pixel, const GameObject* passing) const {
    // Backwards through the drawing order, so that what is drawn last is met first. A panel that
    // blocks touches ends the search even without a control, and nothing beneath it is reached.
    for (auto index = drawingOrder_.rbegin(); index != drawingOrder_.rend(); ++index) {
        const LayoutNode& node = nodes_[*index];
        if (passing && (node.object == passing || node.object->isInside(*passing)))
            continue;
        if ((node.control || (node.image && node.image->blocksTouches)) && node.contains(pixel))
            return &node;
    }
    return nullptr;
}

std::vector<ScrollList*> Layout::listsAround(const LayoutNode& node) const {
    std::vector<ScrollList*> lists;
    // Stops where `onTop` changes, since a lifted node does not count as moving with the lists
    // around its place in the tree. The canvas's root itself is not looked at. `node` must belong
    // to this layout, whose indices it uses.
    for (const LayoutNode* next = &node; next->parent >= 0 && next->onTop == node.onTop; next = &nodes_[next->parent])
        if (next->list && next->list->interactable)
            lists.push_back(next->list);
    return lists;
}

} // namespace platform
