#pragma once

#include "core/Panel.h"

namespace game {

// What the boutique and the beauty salon share: a look is drawn by chance, worn by the avatar on the shop's stage and
// priced, and stays only if it is bought.
class FittingRoom : public Panel {
public:
    void updateEnabledButtons();

    void onEnable() override;
    void onDisable() override;

    Ref<Text> text_Price;
    Ref<Button> buttonBuy;
    // Where the avatar stands.
    Ref<GameObject> pointPlayer;
    double currentPriceSet = 0;

protected:
    // Shows one child of the group, drawn by chance, and gives its name; an empty one when there is none to draw.
    static std::string wearAnyOf(const GameObject* group);
    // Pays for the look, which is in the player's record by now, and saves.
    void completePurchase(float moodPerHundred);

private:
    // A visitor is put on the stage by the door panel. Somebody who came in to work is there only while this shows.
    bool workerOnStage_ = false;
};

} // namespace game
