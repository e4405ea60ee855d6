/*
 * Small helpers that panels use to fill rows and buttons by the names of their parts. The row
 * helpers find their target through `partOf`, so a misspelt name fails at once with the row's path
 * in the error instead of leaving a blank row.
 */
#include "core/Panel.h"

#include "core/GameUI.h"
#include "core/Popup_YesNo.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Forward.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace game {

void askYesNo(const std::string& title, const std::string& text, std::function<void()> onYes) {
    gameUI().popup_YesNo->get<Popup_YesNo>()->ask(title, text, std::move(onYes));
}

GameObject& partOf(const GameObject& row, std::string_view name) {
    GameObject* part = row.findDescendant(name);
    if (!part)
        throw std::logic_error(format("{} has no part named {}", row.path(), name));
    return *part;
}

void setText(const GameObject& row, std::string_view name, std::string text) {
    // The search includes children because the named object may only be a frame around its text.
    partOf(row, name).getInChildren<Text>()->setText(std::move(text));
}

void setSprite(const GameObject& row, std::string_view name, const Sprite& sprite) {
    partOf(row, name).get<Image>()->sprite = sprite;
}

void setShown(const GameObject& row, std::string_view name, bool shown) {
    partOf(row, name).setActive(shown);
}

void labelButton(Button& button, std::string text, bool usable) {
    button.interactable = usable;
    button.object().getInChildren<Text>()->setText(std::move(text));
    // Without this, a button reused for another item would still show the effect of the previous
    // purchase.
    GameUI::active_effect_UI(button.object(), false);
}

void playPurchaseEffect(Button& button) {
    GameUI::active_effect_UI(button.object(), true);
}

void showModel(const GameObject& row, const std::string& id_item) {
    GameObject& point = partOf(row, "PointItem");
    // Old models are cleared before the lookup, so an id without a model leaves the point empty
    // rather than showing the previous item.
    point.destroyChildren();
    // Each place lights the goods in its lists in its own way.
    if (auto* view = point.get<ModelView>(); view && SceneControl::find())
        view->light = hub().light_items_UI_1;
    if (const Ref<GameObject> model = findRow(sceneData().dict_items, id_item))
        model->copy(&point);
}

} // namespace game
