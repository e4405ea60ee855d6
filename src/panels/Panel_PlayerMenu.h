#pragma once

#include "core/Panel.h"
#include "panels/Shopping.h"

#include <array>

namespace game {

// The player screen: the hero's name, health, weight, calories and skills, and the saved looks to change between. It
// also explains a skill in the info popup, which works while the screen itself is closed.
class Panel_PlayerMenu final : public Panel {
public:
    // The points keys of the skill rows.
    static constexpr std::array kSkills{"points_intellect",  "points_charm",     "points_rhetoric", "points_cooking",
                                        "points_popularity", "points_totalWork", "points_business", "points_sales",
                                        "points_IT",         "points_design"};

    struct SkillRow {
        Ref<Text> text_NameParametr;
        Ref<Text> text_ValueParametr;
    };

    void fill();
    void updateParametrs();
    void nextLookAction();
    void previousLookAction();
    void action_close();
    // What the points of that key give and how to get them, with the offer of some for watching an advertisement.
    void show_stat_info(const std::string& id_);

    void onUpdate() override;

    Ref<Text> text_nameMyPlayer, text_health, text_currentWeight, text_ccalToday, text_ccalNorm;
    OrderedMap<std::string, SkillRow> skillRows;
    Shopping::Stars starCharmActiveObject;
    Ref<GameObject> buttonLeftLook, buttonRightLook;

private:
    void selectLook(int index);
    // Dresses the avatar in the selected look.
    void updateLookPlayer();
    void updateVisualPlayer();
    void updateEnabledButtons();
    void setActiveStarsCharm(int count) { Shopping::showStars(starCharmActiveObject, count); }
    void updateHealth();

    int selectedIndexLook = 0;
};

} // namespace game
