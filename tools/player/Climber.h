#pragma once

#include "player/Ambitions.h"

namespace game {

// A patient player who lives a whole life, from character creation to the last goal list, and watches no rewarded
// advertisement. It works every shift as a designer, eats and sleeps, and in its spare time buys its next ambition,
// studies and trains. A list that asks for a better job makes it change.
class Climber {
public:
    // The percentage of a shift's plan that earns a raise soonest.
    static constexpr int kFullEffort = 135;
    static constexpr int kLastList = 11;
    // After so many days the game counts as not to be won.
    static constexpr int kLastDay = 1000;

    // `effort` is the percentage of its plan that it does in each shift, unless a list asks for a raise.
    explicit Climber(Driver& driver, int effort = kFullEffort) : player_(driver), effort_(effort) {}

    // Told of each list within a move of its end, and of each purchase and new job.
    std::function<void(int number)> onListFinished = [](int) {};
    std::function<void(const std::string& what)> onAchievement = [](const std::string&) {};

    // From character creation to the end of the tutorial.
    void beginLife(sex gender);
    // Throws DriverError when the screen does not let it go on, in hospital, or after the last day.
    void finishList(int number);

private:
    void noteFinishedLists();
    // The first of these that finds something to do makes the move.
    void makeMove();
    bool work();
    bool sleep();
    bool eat();
    bool changeJob();
    bool pursueAmbition();
    bool attendLecture();
    bool train(int charmWanted);
    bool read();
    void relax();

    void haveMeal();
    // False when the home offers nothing of any worth.
    bool doAtHome(const Player::Worth& worth);

    Player player_;
    int effort_;
    int listsFinished_ = 0;
    int rhetoricAtLastLook_ = 0;
    std::vector<Ambition> ambitions_;
};

} // namespace game
