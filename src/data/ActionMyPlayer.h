#pragma once

#include "data/DisplayModel.h"
#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// One thing that the player can do, buy or say: what it costs, takes and gives. A list row carries its own copy, which
// outlives the row while the action runs. It is never saved.
struct ActionMyPlayer : DisplayModel {
    std::string id;
    // The list translates it.
    std::string nameAction;
    // The change of each need over the whole action.
    float energy = 0, emotions = 0, food = 0, intox = 0;
    float work = 0;
    // Burnt.
    float calories = 0;
    double price = 0;
    // The duration, and the minute of the day at which the running action ends.
    float time = 0;
    float endTime = 0;
    // Kept for the record; nothing reads them.
    float timeDone = 0;
    int countBuy = 0;
    float progress = 0;
    typeActions type{};
    game::typeItem typeItem{};
    // The position in the list.
    int index = 0;
    // The lowest level of a place that shows it.
    int status = 0;
    // The place that an answer proposes.
    std::shared_ptr<Build> build_;
    std::shared_ptr<Food> food_;
    std::shared_ptr<Book> book_;
    // The date who is cooked for or treated, and the one who joins in.
    Ref<Human> human_treat;
    Ref<Human> human_commonAction;
    typeDialog type_dialog{};
    game::interest interest{};
    // It comes from an item of the home.
    bool homeGoods = false;
    bool actionWitnTime = false;
    // It can be chosen.
    bool active = true;
    // An answer that takes rhetoric.
    bool extraAction = false;

    // Makes this the eating of that dish.
    void fillDataFood(const std::shared_ptr<Food>& dish);
    // The minutes that one run takes. A book is read a stretch at a time.
    float length() const;
    // Sets `endTime` for a run that begins at that minute of the day.
    void beginAt(float minute);
};

} // namespace game
