/*
 * Declares the functions that return the game's sounds as tracks.
 */
#pragma once

#include "Synth.h"

namespace sounds {

Track music();

Track click();
Track swipe();
Track drop();
Track complete();
Track cheers();
Track whoosh();

} // namespace sounds
