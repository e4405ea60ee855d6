#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScreenRect.h"
#include "scenes/kit/Theme.h"

#include <functional>
#include <string>

namespace game {

using Role = Theme::Role;
using Handler = std::function<void()>;

// A handler that calls a component's operation: `call(bank, &Panel_Bank::chooseDays, 30)`. Default arguments must be
// spelled out. In a copy of a template it calls the copy's component, if that lies inside the template.
template <class T, class Method, class... Arguments>
Handler call(T& component, Method method, Arguments... arguments) {
    return [target = Ref<T>(component), method, arguments...] { std::invoke(method, *target, arguments...); };
}

enum class Anchor { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

struct ListWidget;

// An interface object while its screen is being declared (see docs/screens.md). `add...` makes a themed child and
// returns it; the other operations change this object and return it, so they chain. It converts to a `Ref` to the
// object or to any component on or below it, which is how a panel's fields are wired:
//
//     Widget head = panel.addRow();
//     head.addLabel("Bank", Theme::kTitle).grow();
//     bank.text_balance = head.addText("text_balance", Theme::kValue).color(Theme::kGreen);
//
// A `name` is an object's name. A `label` is English, and is translated.
class Widget {
public:
    Widget(GameObject& object) : object_(&object) {}

    static Widget createCanvas(std::string name, int order, GameObject* parent = nullptr);
    // A sign that floats at `parent`'s place in the world.
    static Widget createWorldCanvas(std::string name, GameObject& parent);
    // An element outside every scene, to be copied into screens.
    static Widget createTemplate(std::string name);

    GameObject& object() const { return *object_; }
    ScreenRect& rect() const;
    // The first on this object or below it; throws std::logic_error when there is none.
    template <class T>
    T& get() const {
        T* found = object_->getInChildren<T>();
        if (!found)
            throwMissing();
        return *found;
    }
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) const {
        return object_->add<T>(std::forward<Arguments>(arguments)...);
    }
    // A descendant by name; throws std::logic_error when there is none.
    Widget child(std::string_view name) const;

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, GameObject>)
            return *object_;
        else
            return get<T>();
    }

    // Containers. A new one is as large as its content, and sits in its parent's layout or else at its centre.
    // Shows nothing and lets touches through.
    Widget addGroup(std::string name = "Box") const;
    // A group that covers this object.
    Widget addLayer(std::string name) const;
    Widget addRow(std::string name = "Row", float spacing = Theme::kGap) const;
    Widget addColumn(std::string name = "Column", float spacing = Theme::kGap) const;
    Widget addGrid(std::string name, int columns, float cellHeight = kFit, float spacing = Theme::kGap) const;
    // Padded columns (call `row` to turn one) that stop touches.
    Widget addPanel(std::string name) const;
    Widget addGlassPanel(std::string name) const;
    Widget addCard(std::string name) const;
    Widget addWell(std::string name) const;
    // Covers this object, darkens it and stops touches: the parent of a popup's panel.
    Widget addBackdrop(std::string name) const;
    // Takes the room that is left in a row or column.
    Widget addSpacer() const;
    // A hairline across a column.
    Widget addDivider() const;

    // A text that the rules fill in, and one that never changes.
    Widget addText(std::string name, const TextStyle& style = Theme::kBody) const;
    Widget addLabel(std::string label, const TextStyle& style = Theme::kBody) const;
    Widget addImage(std::string name, Sprite sprite) const;
    // Named "Icon". With an empty `icon` the rules give it its sprite.
    Widget addIcon(std::string_view icon, Color color = Theme::kWhite, float size = Theme::kIconSize) const;
    // A small sunken tag with an "Icon" (unless `icon` is empty) and a "Text".
    Widget addBadge(std::string name, std::string_view icon = {}, Color iconColor = Theme::kMuted) const;

    // Its label is the child "Text". `icon` puts an icon before it.
    Widget addButton(std::string name, std::string label, Role role, Handler onClick = {}) const;
    Widget addIconButton(std::string name, std::string_view icon, Role role, Handler onClick = {}) const;
    Widget addCloseButton(Handler onClick, std::string name = "button_close") const;
    // A row of a title and a close button. The title is the child "Title".
    Widget addHeader(std::string label, Handler onClose) const;
    // A quiet button that shares its row evenly, with a hidden child "Focus".
    Widget addTab(std::string name, std::string label, Handler onClick = {}) const;
    // A hidden outline over this object, named "Focus".
    Widget addFocus() const;

    // Sliders from 0 to `maxValue`: one that only shows, and one that the player moves.
    Widget addBar(std::string name, Color color, float maxValue = 1) const;
    Widget addSlider(std::string name, Handler onChanged = {}, float maxValue = 1) const;
    Widget addField(std::string name, std::string placeholderLabel, int maxLength, Handler onChanged = {}) const;
    Widget addNumberField(std::string name, std::string placeholderLabel, Handler onChanged = {}) const;

    // Lists that grow to fill their parent. `name` is that of the content, whose first child is the row template.
    // A vertical list's template is a row; a horizontal list's and a grid's is a column.
    ListWidget addVerticalList(std::string name) const;
    ListWidget addHorizontalList(std::string name, float cardWidth) const;
    ListWidget addGridList(std::string name, Vec2 leastCellSize) const;
    // A window that grows to fill its parent and scrolls; returns its content, a column or a row.
    Widget addScroller(std::string name, Axis axis = Axis::vertical) const;

    // Grows to fill its parent and holds a "Glow" and, over it, a `ModelView` named "PointItem" for a model to go
    // under.
    Widget addModelWell(std::string name = "LayerItem") const;
    // A hidden burst of sparks named "Effect", for a buy button or a row.
    Widget addSparkle() const;

    // Placement by anchors, which takes the object out of its parent's layout. `margin` is kept from the parent's
    // edges.
    Widget at(Anchor anchor, Insets margin = {}) const;
    Widget fill(Insets margin = {}) const;
    // After `at`: stretches it between the margins on one axis.
    Widget fillWidth() const;
    Widget fillHeight() const;
    // Stretches over that part of the parent, given in shares from the bottom left.
    Widget span(Vec2 from, Vec2 to, Insets margin = {}) const;
    // The anchored position: how far it is moved from its place, y up.
    Widget offset(float x, float y) const;

    Widget size(float width, float height) const;
    Widget width(float width) const;
    Widget height(float height) const;
    Widget minSize(float width, float height) const;
    Widget maxWidth(float width) const;
    Widget maxHeight(float height) const;
    // Takes that share of the room left in its row or column.
    Widget grow(float share = 1) const;

    // How the children are laid out.
    Widget row(float spacing = Theme::kGap) const;
    Widget column(float spacing = Theme::kGap) const;
    Widget padding(Insets padding) const;
    // Children keep their own size instead of stretching across, and lie like this.
    Widget align(Align along, Align across = Align::center) const;

    Widget named(std::string name) const;
    Widget hidden() const;
    Widget sprite(Sprite sprite) const;
    // Of this object's text, or else of its image.
    Widget color(Color color) const;
    // Of the first text on or below this object. `text` is shown as written.
    Widget text(std::string text) const;
    Widget textAlign(Align horizontal, Align vertical = Align::center) const;
    Widget centered() const { return textAlign(Align::center); }
    Widget lines(int maxLines) const;
    // Never read as tags.
    Widget plain() const;
    // Puts an icon before a button's label.
    Widget icon(std::string_view icon) const;
    // Makes any object a button.
    Widget onClick(Handler handler = {}) const;
    Widget blockTouches() const;
    // Over everything else and kept on the screen, even as the child of a list's row.
    Widget onTop() const;

private:
    [[noreturn]] void throwMissing() const;

    GameObject* object_;
};

struct ListWidget {
    // The window, with the `ScrollList`.
    Widget view;
    Widget content;
    // The template: a hidden card that is a button and has a "Focus". Add the row's other children to it.
    Widget item;
};

} // namespace game
