#pragma once

#include "Sheet.h"

// The kinds of sheet, each in a file of its own. main.cpp gives them their names.
namespace sheets {

void addModels(Sheet& sheet);
void addItems(Sheet& sheet);
void addEffects(Sheet& sheet);
void addFog(Sheet& sheet);
void addOutfits(Sheet& sheet);
void addHeads(Sheet& sheet);
void addAccessories(Sheet& sheet);
void addCrowd(Sheet& sheet);
void addAnimations(Sheet& sheet);

} // namespace sheets
