#pragma once

#include "Sheet.h"

// The kinds of sheet, each in a file of its own. main.cpp gives them their names.
namespace sheets {

void addModels(Sheet& sheet);
void addEffects(Sheet& sheet);
void addFog(Sheet& sheet);

} // namespace sheets
