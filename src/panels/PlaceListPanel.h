#pragma once

#include "core/Panel.h"
#include "data/DataGame.h"

namespace game {

// What the navigator and the travel screen share: a list of the district's places, and the filters that narrow it.
class PlaceListPanel : public Panel {
public:
    struct Entry {
        std::shared_ptr<Build> place;
        GameObject& row;
    };

    // With 0 it only clicks.
    void selectionAction(int typeSel);

    RowList contentTable;
    // The mark of each filter, by its `selectionType`.
    OrderedMap<int, Ref<GameObject>> focus_selectionButton;
    // Set by the scene: gives a filled row the look that suits its place.
    std::function<void(GameObject& row, const Build& place)> stylePlaceRow;

    int selectionType = DataGame::kAllPlaces;
    std::shared_ptr<Build> choosedPlace;

protected:
    // Forgets the choice and rebuilds the rows, all but the part that tells of the way there.
    std::vector<Entry> listPlaces(int numberDistrict);

private:
    // The filter has changed.
    virtual void refill() = 0;
    // A row was clicked, and its place is `choosedPlace`.
    virtual void placeChosen() = 0;

    GameObject& addPlaceRow(const std::shared_ptr<Build>& place);
};

} // namespace game
