#pragma once

#include "player/Dice.h"
#include "player/Player.h"

#include <deque>
#include <map>

namespace game {

class BuildObject;

// A player who has no idea: it taps, drags, types, walks, waits, restarts and begins anew at random, and the same seed
// plays the same game. It prefers the buttons that it has pressed least. To get everywhere in few days it also helps
// itself to money, points and health, and to short cuts from door to door.
//
// After every move it checks the log and the record. After each round of moves it finds its way back to the street by
// the screen alone, walks, checks that nothing has piled up, and sleeps through to an hour of the next day that the
// dice choose.
class Monkey {
public:
    // What must not grow.
    struct Footprint {
        int entities = 0;
        int pendingCalls = 0;
        int heapKilobytes = 0;
    };

    // The game must be at its main menu. The monkey takes over the log.
    Monkey(Driver& driver, std::uint64_t seed);
    ~Monkey();

    // Until that many midnights have passed. Throws at the first fault, and names the last moves.
    void play(int days);

    // How often each button was pressed, as "screen/button" without digits. Those of the HUD that never were count 0.
    std::map<std::string, int> presses;
    int movesMade = 0;
    // In the street: at the first check, and the most at any.
    Footprint first, most;
    // Is told of every move before it is made.
    std::function<void(const std::string&)> onMove;

private:
    using Move = void (Monkey::*)();

    // Moves (Monkey.cpp).
    Move chooseMove();
    void attempt(Move move);
    void note(const std::string& move);
    void tapAround();
    void tapPoint();
    void drag();
    void tapTwoAtOnce();
    void type();
    void holdKey();
    void idle();
    void stroll();
    void leaveForStreet();
    // Takes a short cut to the pavement before the building, and walks up to its door.
    void goTo(const BuildObject& building);
    void visit();
    bool beginLongAction();
    void awaitEndOfAction();
    void passTime();
    void seeTheDayOut();
    void followTutorial();
    void changeFortune();
    void fallIll();
    void leaveApplication();
    void turnDevice();
    void relaunch();

    // Moves with a purpose (Monkey_errands.cpp).
    void runErrand();
    void openApplication(const char* key);
    void goOnDate();
    void answer();

    // The screen (Monkey_screen.cpp).
    // A button, field or slider that a finger can reach now, or null.
    GameObject* chooseControl(const GameObject* within = nullptr);
    void tap(GameObject& control);
    // The first of the targets that can be tapped. False when none can.
    bool tapAny(std::initializer_list<const char*> targets);
    // Any control below the target. False when there is none.
    bool tapWithin(const char* target);
    Vec2 anyPoint();
    static bool joystickIsFree();
    void listButtons();
    void stepTowardsGoodbye();
    void stepTowardsStreet();
    void returnToStreet();
    bool managesToWalk();

    // Checks (Monkey_checks.cpp).
    void checkLogAndRecord();
    void checkStreet();
    void checkFootprint();
    void countDays();

    Driver& game_;
    Player player_;
    Dice dice_;
    // Every other seed stays in one run of the application, where a leak can add up.
    bool relaunches_;
    bool rich_;
    std::deque<std::string> lastMoves_;
    std::string loggedError_;
    int daysPlayed_ = 0;
    // The record's day after the last move; 0 without an avatar.
    int lastDay_ = 0;
};

} // namespace game
