#pragma once

#include "core/RowList.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <string_view>

namespace platform {
class Button;
class Image;
class Slider;
class Text;
} // namespace platform

namespace game {

class GameUI;
class Human;
class MyPlayer;
class SceneControl;
struct PlayerData;

// The base of every panel and popup, with what they all do alike: reach the hub and the player, sound, report, ask,
// show a model and label the buy button. Their lists are `RowList`s.
class Panel : public Component {
public:
    bool shown() const { return object().activeSelf(); }
    void show() const { object().setActive(true); }
    void hide() const { object().setActive(false); }

protected:
    SceneControl& hub() const;
    GameUI& hud() const;
    bool hasAvatar() const;
    // Only while `hasAvatar`.
    MyPlayer& avatar() const;
    PlayerData& player() const;

    // Selecting, stepping and closing click; tabs and phone applications swipe; buying and confirming drop; a new look,
    // home or company cheers.
    void playClick() const;
    void playSwipe() const;
    void playDrop() const;
    void playCheers() const;

    // To the message box, as given. The title "Info" stands for the player's name.
    void tell(const std::string& text, const std::string& title = "Info") const;
    // The yes/no popup, which translates both texts and hides itself.
    void ask(const std::string& title, const std::string& text, std::function<void()> onYes) const;
    // Swipes, and slides the phone application out.
    void closeApplication() const;

private:
    mutable Ref<SceneControl> sceneControl_;
};

// The first descendant of `row` with that name. A missing one is a bug in the scene, and throws std::logic_error.
GameObject& partOf(const GameObject& row, std::string_view name);
// Writes the first text on or under that descendant.
void setText(const GameObject& row, std::string_view name, std::string text);
void setShown(const GameObject& row, std::string_view name, bool shown);

// Writes a button's label and makes it usable or not, and hides the effect of the last purchase.
void labelButton(Button& button, std::string label, bool usable);
void playPurchaseEffect(Button& button);

// Puts a copy of the item's model, in place of any earlier one, under the "PointItem" of a row or detail area. An
// unknown or empty `id_item` shows none.
void showModel(SceneControl& hub, const GameObject& row, const std::string& id, Vec3 position, Vec3 angles,
               float scale);

template <class Item>
void showModel(SceneControl& hub, const GameObject& row, const Item& item) {
    showModel(hub, row, item.id_item, {item.pos_item_x, item.pos_item_y, item.pos_item_z},
              {item.rot_item_x, item.rot_item_y, item.rot_item_z}, item.scale_item);
}

} // namespace game
