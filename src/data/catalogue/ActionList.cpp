/*
 * Builds a table of actions row by row and then publishes it as the game's current list.
 */
#include "data/catalogue/ActionList.h"

#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "services/AdsManager.h"

namespace game {

std::string ActionList::nextId(std::string_view prefix) {
    return format("{}{}", prefix, ++number_);
}

ActionMyPlayer& ActionList::fillAction(const std::string& id, std::string name, typeActions type, std::string model) {
    newest_ = std::make_shared<ActionMyPlayer>();
    newest_->id = id;
    newest_->nameAction = std::move(name);
    newest_->type = type;
    newest_->setModel({.id_item = std::move(model), .scale_item = 1});
    // A taken id keeps its earlier row. `newest_` still owns the new one, so the returned
    // reference stays valid until the next call, even for a dropped row.
    add(newest_);
    return *newest_;
}

void ActionList::offerFullIndicators() {
    if (!AdsManager::offers(TypeAds::fullIndicators))
        return;
    ActionMyPlayer& action = fillAction("ads_full_indicators", GlobalFunctions::locText("Full indicators"),
                                        typeActions::ads_FullIndicators, "SM_Prop_Xmas_Present_02");
    action.energy = action.emotions = action.food = 100;
}

Table<ActionMyPlayer> ActionList::publish() const {
    // The table is copied, but both copies share the rows.
    DataGame::dict_Actions = rows_;
    return rows_;
}

} // namespace game
