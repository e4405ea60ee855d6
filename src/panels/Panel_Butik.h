#pragma once

#include "data/People.h"
#include "panels/FittingRoom.h"
#include "panels/Shopping.h"

namespace game {

// The boutique. It offers whole outfits: the clothing set that suits the shop's level and the player's sex, with a
// variant of each part and some accessories drawn by chance.
class Panel_Butik final : public FittingRoom {
public:
    // Draws an outfit and dresses the avatar in it.
    void updateLookAction();
    void buyAction();
    void action_close();

    // Gives the shop's record the sets that it offers this player.
    static void fillListSets();
    // A price drawn by chance, for one part of a set or for an accessory of a group.
    static double getPriceForItem(std::string_view setID);

    Shopping::Stars starCharmActiveObject;

private:
    void setActiveStarsCharm(int count) { Shopping::showStars(starCharmActiveObject, count); }
    // Each wears and records its share of the outfit, and gives that share's price.
    double drawSet(const std::string& name);
    double drawAccessories(int level);

    structClothesPlayer look_;
};

} // namespace game
