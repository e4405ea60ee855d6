/*
 * Implements the chained operations that declare an interface. A Widget is just a pointer to an
 * object, so copies refer to the same one, and const methods change that object, not the handle.
 * Setters that need a component either add it on demand or, through `get`, search the object and
 * its descendants and throw when there is none. Placement by anchors ends in `span`, which also
 * takes the object out of its parent's layout.
 */
#include "scenes/kit/Widget.h"

#include "core/Panel.h"
#include "platform/ui/Canvas.h"

#include <stdexcept>

namespace game {
namespace {

// Reuses a component that is already there, so settings made earlier in a chain survive later
// calls.
template <class T>
T& getOrAdd(GameObject& object) {
    T* found = object.get<T>();
    return found ? *found : object.add<T>();
}

// Sets the kind and the spacing and nothing else, so padding and alignment hold whether they are
// given before or after `row` or `column`.
LayoutGroup& layOut(GameObject& object, LayoutGroup::Kind kind, float spacing) {
    LayoutGroup& group = getOrAdd<LayoutGroup>(object);
    group.kind = kind;
    group.spacing = spacing;
    return group;
}

} // namespace

Widget Widget::createCanvas(std::string name, int order, GameObject* parent) {
    GameObject& object = GameObject::create(std::move(name), parent);
    object.add<Canvas>().order = order;
    return object;
}

Widget Widget::createWorldCanvas(std::string name, GameObject& parent) {
    GameObject& object = parent.addChild(std::move(name));
    object.add<Canvas>().inWorld = true;
    return object;
}

Widget Widget::createTemplate(std::string name) {
    GameObject& object = GameObject::createTemplate(std::move(name));
    object.add<ScreenRect>();
    return object;
}

ScreenRect& Widget::rect() const {
    return getOrAdd<ScreenRect>(*object_);
}

Widget Widget::child(std::string_view name) const {
    return partOf(*object_, name);
}

// The object's path goes into the message because the same `get` serves every screen, and the path
// tells which element was wired wrongly.
void Widget::throwMissing() const {
    throw std::logic_error(object_->path() + " lacks the component that is asked of it");
}

Widget Widget::at(Anchor anchor, Insets margin) const {
    // Relies on the order of `Anchor`: three to a line, from the top left. The remainder gives the
    // column and the whole quotient the line, with y pointing up. topRight is 2 and gives (1, 1);
    // bottom is 7 and gives (0.5, 0). Reordering the enumerators would move elements on the
    // screens.
    const int index = static_cast<int>(anchor);
    const Vec2 point(float(index % 3) / 2, 1 - float(index / 3) / 2);
    // With the pivot at the same point as the anchor, the element's own corner or edge meets that
    // of the parent, instead of its middle.
    rect().pivot = point;
    return span(point, point, margin);
}

Widget Widget::fill(Insets margin) const {
    return span({0, 0}, {1, 1}, margin);
}

// Keeps the vertical anchors and the margin that are already set, which is why `at` goes first:
// after Anchor::top the anchors become (0, 1) and (1, 1), a strip along the upper edge.
Widget Widget::fillWidth() const {
    return span({0, rect().anchorMin.y}, {1, rect().anchorMax.y}, rect().margin);
}

Widget Widget::fillHeight() const {
    return span({rect().anchorMin.x, 0}, {rect().anchorMax.x, 1}, rect().margin);
}

Widget Widget::span(Vec2 from, Vec2 to, Insets margin) const {
    ScreenRect& own = rect();
    own.anchorMin = from;
    own.anchorMax = to;
    own.margin = margin;
    // Without this a parent row or column would go on placing the object.
    own.inLayout = false;
    return *this;
}

Widget Widget::offset(float x, float y) const {
    object_->setLocalPosition({x, y, 0});
    return *this;
}

Widget Widget::size(float width, float height) const {
    rect().size = {width, height};
    return *this;
}

Widget Widget::width(float width) const {
    rect().size.x = width;
    return *this;
}

Widget Widget::height(float height) const {
    rect().size.y = height;
    return *this;
}

Widget Widget::minSize(float width, float height) const {
    rect().minSize = {width, height};
    return *this;
}

Widget Widget::maxWidth(float width) const {
    rect().maxSize.x = width;
    return *this;
}

Widget Widget::maxHeight(float height) const {
    rect().maxSize.y = height;
    return *this;
}

Widget Widget::grow(float share) const {
    rect().grow = share;
    return *this;
}

Widget Widget::row(float spacing) const {
    layOut(*object_, LayoutGroup::Kind::row, spacing);
    return *this;
}

Widget Widget::column(float spacing) const {
    layOut(*object_, LayoutGroup::Kind::column, spacing);
    return *this;
}

// Sets the height of the cells and leaves their width at the group's own default.
Widget Widget::addGrid(std::string name, int columns, float cellHeight, float spacing) const {
    const Widget grid = addGroup(std::move(name));
    LayoutGroup& group = layOut(grid.object(), LayoutGroup::Kind::grid, spacing);
    group.columns = columns;
    group.cellSize.y = cellHeight;
    return grid;
}

Widget Widget::padding(Insets padding) const {
    getOrAdd<LayoutGroup>(*object_).padding = padding;
    return *this;
}

// Turning `stretch` off is what lets the children keep their own size across the layout.
Widget Widget::align(Align along, Align across) const {
    LayoutGroup& group = getOrAdd<LayoutGroup>(*object_);
    group.along = along;
    group.across = across;
    group.stretch = false;
    return *this;
}

Widget Widget::named(std::string name) const {
    object_->setName(std::move(name));
    return *this;
}

Widget Widget::hidden() const {
    object_->setActive(false);
    return *this;
}

Widget Widget::sprite(Sprite sprite) const {
    getOrAdd<Image>(*object_).sprite = std::move(sprite);
    return *this;
}

// A text on this very object wins. Otherwise the first image on it or below it is tinted, and
// without one `get` throws. A text further down is not considered, so a button's label is coloured
// through its child "Text".
Widget Widget::color(Color color) const {
    if (Text* own = object_->get<Text>())
        own->style.color = color;
    else
        get<Image>().color = color;
    return *this;
}

Widget Widget::text(std::string text) const {
    get<Text>().setText(std::move(text));
    return *this;
}

Widget Widget::textAlign(Align horizontal, Align vertical) const {
    TextStyle& style = get<Text>().style;
    style.horizontal = horizontal;
    style.vertical = vertical;
    return *this;
}

Widget Widget::lines(int maxLines) const {
    get<Text>().style.maxLines = maxLines;
    return *this;
}

Widget Widget::plain() const {
    get<Text>().style.rich = false;
    return *this;
}

// addIcon appends the icon as the last child; moving it to index 0 puts it ahead of the label. The
// button is returned, not the icon, so the chain goes on with the button.
Widget Widget::icon(std::string_view icon) const {
    addIcon(icon).object().setSiblingIndex(0);
    return *this;
}

// There is one handler per button: a second call replaces the first, and a call without an
// argument clears it.
Widget Widget::onClick(Handler handler) const {
    getOrAdd<Button>(*object_).onClick = std::move(handler);
    return *this;
}

// The flag belongs to the image, so an object without one is given one here.
Widget Widget::blockTouches() const {
    getOrAdd<Image>(*object_).blocksTouches = true;
    return *this;
}

// Leaving the layout means that a list's row keeps no room for this element.
Widget Widget::onTop() const {
    ScreenRect& own = rect();
    own.onTop = true;
    own.keepOnScreen = true;
    own.inLayout = false;
    return *this;
}

} // namespace game
