/*
 * Two plain records that `PlayerData` holds by value, people in `contacts` and outfits in
 * `clothes`, which is why their full definitions are needed there. Neither does any work itself:
 * other code reads and fills the members, and the field list at the end of each decides what is
 * saved. Numbers start at 0 and texts empty.
 */
#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// The saved form of one of the player's contacts.
struct structHumans {
    std::string id;
    std::string nameHuman;
    std::string idDistrict;
    // The type is qualified because the member takes the same name and hides it inside the struct.
    game::sex sex{};
    double balance = 0;
    float energy = 0, emotions = 0, food = 0, intox = 0, health = 0;
    int numberDistrict = 0;
    int points_charm = 0, points_intellect = 0, points_rhetoric = 0;
    std::string idModel;
    // The chosen variant of each body part and garment.
    int skinSelector = 0, fatnessLevel = 0, hairSelector = 0, beardSelector = 0, headSelector = 0, glassesSelector = 0,
        earringSelector = 0, watchSelector = 0, braceletSelector = 0, headphoneSelector = 0, hatSelector = 0,
        shirtSelector = 0, skirtSelector = 0, legSelector = 0, chokerSelector = 0, shoeSelector = 0, dressSelector = 0,
        pantSelector = 0, jacketSelector = 0, apronSelector = 0, tieSelector = 0, fannyPackSelector = 0;
    typeVisualSympathy sympathy{};
    game::typeRapport typeRapport{};
    int pointsSympathy = 0;
    int pointsFriend = 0;
    std::vector<std::string> interests;
    OrderedMap<std::string, interest> structInterestsHuman;

    // Each member above appears here; one that is left out would fall back to its default after a
    // load.
    SAVED_FIELDS(structHumans, id, nameHuman, idDistrict, sex, balance, energy, emotions, food, intox, health,
                 numberDistrict, points_charm, points_intellect, points_rhetoric, idModel, skinSelector, fatnessLevel,
                 hairSelector, beardSelector, headSelector, glassesSelector, earringSelector, watchSelector,
                 braceletSelector, headphoneSelector, hatSelector, shirtSelector, skirtSelector, legSelector,
                 chokerSelector, shoeSelector, dressSelector, pantSelector, jacketSelector, apronSelector, tieSelector,
                 fannyPackSelector, sympathy, typeRapport, pointsSympathy, pointsFriend, interests,
                 structInterestsHuman)
};

// One saved look of the player, as model names; an empty name means none.
struct structClothesPlayer {
    // `PlayerData::idLook` names the current look by its key in `clothes`.
    std::string idLook;
    std::string idMainSet;
    // By slot: "ExtraSet_1" and so on.
    OrderedMap<std::string, std::string> list_extraSets;
    std::string idGlasses, idSunglasses, idWatches, idHeadphones, idHat, idEarrings, idChoker, idBracelet;
    std::string idSkin, idHead, idHairstyle, idBeard;
    // `PlayerData::getCharm` adds these to the bonus while this look is the current one.
    int points_charm = 0;

    SAVED_FIELDS(structClothesPlayer, idLook, idMainSet, list_extraSets, idGlasses, idSunglasses, idWatches,
                 idHeadphones, idHat, idEarrings, idChoker, idBracelet, idSkin, idHead, idHairstyle, idBeard,
                 points_charm)
};

} // namespace game
