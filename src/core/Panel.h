#pragma once

#include "core/Hub.h"
#include "core/RowList.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <string_view>

namespace platform {
class Button;
class Image;
class Slider;
class Text;
struct Sprite;
} // namespace platform

namespace game {

class Human;

// The base of every panel and popup. What they all do alike is below it and in `RowList`; the hub, the player, the
// sounds and the message box are reached through "core/Hub.h".
class Panel : public Component {
public:
    bool shown() const { return object().activeSelf(); }
    void show() const { object().setActive(true); }
    void hide() const { object().setActive(false); }
};

// Shows a screen, and gives its panel to be filled: `openPanel<Panel_Bank>(*panel_Bank).fill()`.
template <class T>
T& openPanel(GameObject& screen) {
    screen.setActive(true);
    return *screen.get<T>();
}

// The yes/no popup. It translates both texts, and hides itself before `onYes` runs.
void askYesNo(const std::string& title, const std::string& text, std::function<void()> onYes);

// The first descendant of `row` with that name. A missing one is a bug in the scene, and throws std::logic_error.
GameObject& partOf(const GameObject& row, std::string_view name);
// Writes the first text on or under that descendant.
void setText(const GameObject& row, std::string_view name, std::string text);
void setSprite(const GameObject& row, std::string_view name, const Sprite& sprite);
void setShown(const GameObject& row, std::string_view name, bool shown);

// Writes a button's label and makes it usable or not, and hides the effect of the last purchase.
void labelButton(Button& button, std::string text, bool usable);
void playPurchaseEffect(Button& button);

// Puts a copy of the item's model, in place of any earlier one, under the "PointItem" of a row or detail area. An
// unknown or empty `id_item` shows none.
void showModel(const GameObject& row, const std::string& id_item);

} // namespace game
