#pragma once

#include "core/Panel.h"
#include "panels/DistrictTabs.h"

namespace game {

// The phone's goals: a district's goal lists with their targets and rewards.
class Panel_Tasks final : public Panel {
public:
    void fill(int numberDistrict);
    void choose_district(int numberDistrict);
    void closePanel();

    DistrictTabs districts;
    RowList contentSets;
};

} // namespace game
