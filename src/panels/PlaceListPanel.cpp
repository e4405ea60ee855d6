/*
 * Builds the rows for the places of a district under the current filter, and leaves the reactions
 * to derived classes: a new filter calls refill, a clicked row calls placeChosen.
 */
#include "panels/PlaceListPanel.h"

#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"

namespace game {

using namespace GlobalFunctions;

void PlaceListPanel::selectionAction(int typeSel) {
    sounds().playClick();
    if (typeSel <= 0)
        return;
    selectionType = typeSel;
    refill();
}

std::vector<PlaceListPanel::Entry> PlaceListPanel::listPlaces(int numberDistrict) {
    // The old rows go, so the choice made from them goes too.
    choosedPlace = nullptr;
    contentTable.clear();
    contentTable.scrollToStart();
    for (const auto& [filter, mark] : focus_selectionButton)
        mark->setActive(filter == selectionType);

    // The entries refer to the table's rows, so they are good only until the table is next
    // cleared.
    std::vector<Entry> entries;
    for (const auto& place : DataGame::getBuildsInDistrict(avatar(), selectionType)) {
        const bool onSale = place->priceRealty > 0 && !playerData().realty.contains(place->idBuild);
        // Homes on sale are left out under the filter for all places but not under the others; a
        // place without a name is never listed.
        const bool leftOut = place->nameOfPlace.empty() || (onSale && selectionType == DataGame::kAllPlaces);
        if (place->numberDistrict == numberDistrict && !leftOut)
            entries.push_back({place, addPlaceRow(place)});
    }
    return entries;
}

GameObject& PlaceListPanel::addPlaceRow(const std::shared_ptr<Build>& place) {
    GameObject& row = contentTable.addChoice(place->idBuild, [this, place] {
        sounds().playClick();
        // Set before the call, so that placeChosen finds the new choice.
        choosedPlace = place;
        placeChosen();
    });
    const PlayerData& player = playerData();
    const bool home = player.realty.contains(place->idBuild);
    const bool work = place->workHere(player);
    const bool named = place->company && !place->company->name.empty();
    const std::string extra = (named ? place->company->name + " " : "") + (home ? locText("My realty") : "");

    setText(row, "NamePlace", locText(place->nameOfPlace));
    setText(row, "ExtraText", extra);
    setShown(row, "ExtraText", !extra.empty());
    setShown(row, "home", home);
    setShown(row, "work", work);
    setShown(row, "company", place->checkMyBusiness(player));
    if (work)
        row.setTag("Place_work");
    // Runs last, so the scene can override the texts and marks set above; calling it unset would
    // throw std::bad_function_call.
    stylePlaceRow(row, *place);
    return row;
}

} // namespace game
