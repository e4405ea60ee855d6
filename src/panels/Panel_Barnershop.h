#pragma once

#include "panels/FittingRoom.h"

namespace game {

// The beauty salon. It offers a hairstyle drawn by chance, and to a man every other time a beard with it.
class Panel_Barnershop final : public FittingRoom {
public:
    // Draws a hairstyle and shows it on the avatar.
    void generateLookAction();
    void buyAction();

private:
    std::string idHairstyle;
    std::string idBeard;
};

} // namespace game
