#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace game {

// The pictures that the panels choose among at run time. The HUD reaches it as `GameUI::dataUI`.
class DataUI final : public Component {
public:
    Sprite icon_lock, icon_unlock, icon_job, icon_book, icon_food, icon_groceries, icon_profit, icon_expense;

    // The kinds of points, and money.
    Sprite icon_intellect, icon_attr, icon_rhetoric, icon_popul, icon_totalWork, icon_sales, icon_it, icon_design;
    Sprite icon_business, icon_music, icon_money;

    // Button backgrounds.
    Sprite button_green, button_blue, button_light_blue, button_red, button_yellow, button_orange, button_black;
    Sprite button_brown, button_gray, button_purple;

    std::vector<Sprite> list_titleFlags;
    // By a record's `indexIcon`.
    std::vector<Sprite> list_icons;
};

} // namespace game
