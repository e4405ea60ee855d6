#pragma once

#include "data/ActionMyPlayer.h"

namespace game {

inline float minutesOf(double hours) {
    return static_cast<float>(hours * 60);
}

// A list of actions in the making.
class ActionList {
public:
    // The prefix and the list's running number.
    std::string nextId(std::string_view prefix = "Action_place");
    // Adds a row for the caller to fill in. When the id is taken the row is dropped.
    ActionMyPlayer& fillAction(const std::string& id, std::string name, typeActions type, std::string model = "");
    void add(const std::shared_ptr<ActionMyPlayer>& action) { rows_.try_emplace(action->id, action); }
    // Adds the row that fills the needs, while its advertisement is loaded.
    void offerFullIndicators();

    // Makes the list `DataGame::dict_Actions`.
    Table<ActionMyPlayer> publish() const;

private:
    Table<ActionMyPlayer> rows_;
    std::shared_ptr<ActionMyPlayer> newest_;
    int number_ = 0;
};

} // namespace game
