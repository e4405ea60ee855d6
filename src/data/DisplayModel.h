#pragma once

#include <string>

#define DISPLAY_MODEL_FIELDS id_item, pos_item_x, pos_item_y, pos_item_z, rot_item_x, rot_item_y, rot_item_z, scale_item

namespace game {

// The item model that stands for a record in a list, by name; empty for none. The placement is part of the saved
// records, but views frame each model by its own bounds.
struct DisplayModel {
    std::string id_item;
    float pos_item_x = 0, pos_item_y = 0, pos_item_z = 0;
    float rot_item_x = 0, rot_item_y = 0, rot_item_z = 0;
    float scale_item = 0;

    void setModel(const DisplayModel& model) { *this = model; }
};

} // namespace game
