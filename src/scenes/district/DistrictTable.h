#pragma once

#include "data/Prelude.h"
#include "world/BuildSettings.h"

namespace game {

// One row of the district's table: a piece of street front, and what stands on it.
struct Lot {
    // Counted from 0, from the south and from the west.
    int street = 0;
    int block = 0;
    // The middle of its front.
    float x = 0;
    float width = 0;
    std::string model;
    // With an empty `idBuild` for mere scenery.
    BuildSettings building;
};

// Reads the table, whose columns are explained at its top. A fault throws FileError with `fileName` and the line.
std::vector<Lot> parseDistrictTable(std::string_view text, std::string_view fileName);
// The packaged one.
std::vector<Lot> loadDistrictTable();

} // namespace game
