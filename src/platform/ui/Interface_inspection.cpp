/*
 * Answers questions about what is on the screen: what is shown, what a point hits and where an
 * object is visible. Each answer starts from a fresh `Layout::ofScreen()`, so it fits the objects
 * as they are at the call. Building that layout also stores sizes in the rectangles and clamps the
 * offsets of lists, so even a mere question brings those up to date.
 */
#include "platform/base/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBlock.h"

#include <algorithm>

namespace platform::Interface {
namespace {

using Kind = ElementInfo::Kind;

// Searches the button's own node and then its descendants in tree order. Parts that are lifted on
// top while the button is not, such as a popup inside it, are passed over.
std::string firstTextIn(const Layout& layout, int root) {
    for (int index = root; index < layout[root].end; ++index)
        if (const LayoutNode& node = layout[index]; node.text && node.onTop == layout[root].onTop)
            if (std::string text = node.text->shownText(); !text.empty())
                return text;
    return {};
}

// Tests for an overlap first, so that an element outside its clip gives an empty rectangle.
Rect visiblePart(const LayoutNode& node) {
    return node.bounds.overlaps(node.clip) ? node.bounds.intersection(node.clip) : Rect{};
}

float smallestLetterIn(const LayoutNode& node) {
    const auto& glyphs = node.text->block().setIn(node.inner().size()).glyphs;
    // Without glyphs there is no minimum to take, hence the zero. Sizes are in canvas units: a
    // letter of 20 at scale 1.5 gives 30.
    return glyphs.empty() ? 0 : std::ranges::min(glyphs, {}, &TextBlock::Glyph::size).size * node.placement.scale.y;
}

} // namespace

std::vector<ElementInfo> elements() {
    const Layout layout = Layout::ofScreen();
    std::vector<ElementInfo> found;
    for (const int index : layout.drawingOrder()) {
        const LayoutNode& node = layout[index];
        const auto add = [&](Kind kind, std::string text) {
            found.push_back({node.object, kind, node.bounds, std::move(text), !node.disabled,
                             node.bounds.overlaps(node.clip), visiblePart(node),
                             node.text && node.text->block().setIn(node.inner().size()).truncated,
                             node.text ? smallestLetterIn(node) : 0});
        };
        // One node gives at most one entry, and the first match decides: a button that carries a
        // text itself is listed as a button. A text on a child of the button is a node of its own
        // and gets its own entry as well.
        if (node.button)
            add(Kind::button, firstTextIn(layout, index));
        else if (node.field)
            add(Kind::field, node.field->text());
        else if (node.slider)
            add(Kind::slider, numberText(node.slider->value()));
        else if (node.text)
            add(Kind::text, node.text->shownText());
    }
    return found;
}

GameObject* hitTest(Vec2 point, const GameObject* passing) {
    return hitTest(std::vector{point}, passing).front();
}

std::vector<GameObject*> hitTest(const std::vector<Vec2>& points, const GameObject* passing) {
    // One layout serves all the points, which spares building it for each of them.
    const Layout layout = Layout::ofScreen();
    std::vector<GameObject*> hits;
    hits.reserve(points.size());
    for (const Vec2 point : points) {
        const LayoutNode* touched = layout.touchedAt(point, passing);
        hits.push_back(touched ? touched->object : nullptr);
    }
    return hits;
}

Rect visibleRect(const GameObject& object) {
    const Layout layout = Layout::ofScreen();
    const LayoutNode* node = layout.find(object);
    return node ? visiblePart(*node) : Rect{};
}

void scrollIntoView(const GameObject& object) {
    const Layout layout = Layout::ofScreen();
    // Goes from the innermost list outwards, and each is asked for the object itself. An object
    // that is not in the layout scrolls nothing.
    if (const LayoutNode* node = layout.find(object))
        for (ScrollList* list : layout.listsAround(*node))
            list->scrollTo(object);
}

} // namespace platform::Interface
