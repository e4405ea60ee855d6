/*
 * Compact row types for catalogue tables, with helpers that expand a row into the PointsTable or
 * DisplayModel used elsewhere.
 */
#pragma once

#include "data/DisplayModel.h"
#include "data/Enums.h"
#include "data/Forward.h"

#include <array>

// What the catalogue's tables share.
namespace game {

struct Points {
    TypePoints kind = TypePoints::none;
    int amount = 0;
};

// Up to three requirements or rewards.
using PointsRow = std::array<Points, 3>;

// Slots left at their default kind none are skipped, so a row may fill one, two or all three.
inline PointsTable pointsTable(const PointsRow& row) {
    PointsTable table;
    for (const auto& [kind, amount] : row)
        if (kind != TypePoints::none)
            addRow(table, enumName(kind), amount);
    return table;
}

struct Placement {
    float x, y, z;
    float turnX, turnY, turnZ;
    float scale;
};

inline constexpr Placement kUsualPlacement{0.01f, -0.04f, 0, 0, 165, 0, 1};

inline DisplayModel displayModel(const char* name, const Placement& at = kUsualPlacement) {
    return {name, at.x, at.y, at.z, at.turnX, at.turnY, at.turnZ, at.scale};
}

} // namespace game
