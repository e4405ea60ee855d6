#pragma once

#include "scenes/kit/Widget.h"

namespace game {

struct LoadingScreen {
    // Hidden at first. It is a canvas of its own, over all others.
    Widget panel;
    // The district's picture.
    Widget picture;
    // A slider from 0 to 1, and its text.
    Widget progress;
    Widget percent;
};

// Put it under an object that is kept across scenes and is not on a canvas.
LoadingScreen addLoadingScreen(GameObject& parent);

} // namespace game
