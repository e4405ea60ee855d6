/*
 * A plain record of a place's texts, numbers and coordinates, with no behaviour beyond the field
 * list used for saving.
 */
#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// A chapter's place. The save file has room for one, but the game never makes any.
struct Location {
    std::string id, id_loc, name, info, nameOfChapter, id_req_questID, info_mainTask;
    int level = 1, numberTitleHero = 1, max_level_npc = 1, reputation = 0, numberChapter = 1;
    bool showedNameChapter = false;
    float pointHero_x = 0, pointHero_y = 0, pointHero_z = 0;
    float light_rotation_y = 0;
    // A fresh record has its minimap camera at (150, 50, 120), while the hero's point starts at
    // the origin.
    float pos_camera_minimap_x = 150, pos_camera_minimap_y = 50, pos_camera_minimap_z = 120;
    float size_camera_minimap = 140;

    // A new member has to be added here as well to be saved.
    SAVED_FIELDS(Location, id, id_loc, name, info, nameOfChapter, id_req_questID, info_mainTask, level, numberTitleHero,
                 max_level_npc, reputation, numberChapter, showedNameChapter, pointHero_x, pointHero_y, pointHero_z,
                 light_rotation_y, pos_camera_minimap_x, pos_camera_minimap_y, pos_camera_minimap_z,
                 size_camera_minimap)
};

} // namespace game
