#pragma once

#include "data/Forward.h"
#include "player/Player.h"

namespace game {

// A newcomer who does only what the tutorial says: it reads each line to its end, presses what is ringed, and runs the
// errand that a line asks for. When the screen tells it nothing, it waits.
class Student {
public:
    // What the tutorial leaves to the player.
    struct Tastes {
        // 0 takes the first branch of every choice, 1 the second.
        int choice = 0;
        std::string course = "course_1";
        std::string job = "job_1";
    };

    Student(Driver& driver, Tastes tastes) : player_(driver), tastes_(std::move(tastes)) {}

    // Runs just before a ringed element is pressed, or a panel closed that a bubble asks to close.
    std::function<void()> beforeFollowingHint;

    // Goes on until the current step is that one or a later one, or the tutorial is over. Throws DriverError when a
    // step leaves no way on.
    void studyUntil(int stepNumber);
    void finishTutorial() { studyUntil(std::numeric_limits<int>::max()); }

private:
    void makeMove();
    void followHint(const Task& step);
    void obeyLine(const Task& step);
    void reachGoal(const Task& target);
    std::string courseToFinish() const;

    Player player_;
    Tastes tastes_;
};

} // namespace game
