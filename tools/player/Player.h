#pragma once

#include "data/Enums.h"
#include "driver/Driver.h"

namespace game {

struct ActionMyPlayer;

// Runs the errands of a life as a person would: by taps, typing and the joystick alone. It reads the player record to
// decide, and never writes it. An errand begins wherever the last one ended, closes the popups that get in its way,
// and throws DriverError when the screen does not let it be done.
class Player {
public:
    // How much an action is wanted; not at all at zero or less.
    using Worth = std::function<float(const ActionMyPlayer&)>;

    explicit Player(Driver& driver) : game(driver) {}

    Driver& game;

    // The screen (Player.cpp).
    // From character creation to the train.
    void createHero(sex gender);
    // Rewards, notices and the advertisement card. Questions stay open.
    void closePopups();
    void waitUntil(const std::function<bool()>& condition, const std::string& what, double limitSeconds = 60);
    void wait(double seconds);
    // Waits until the target can be tapped, then taps it.
    void press(const std::string& target);
    bool canPress(const std::string& target) { return game.tapObstacle(target).empty(); }
    // Presses the topmost button that closes a screen or leaves a place. False when there is none.
    bool closeScreen();
    // `key` is as in the name of its tile: "job", "bank".
    void openApplication(const std::string& key);

    // Getting about (Player.cpp).
    // The id of the nearest building of that type.
    static std::string nearest(typeBuilds type);
    // The id of the home in the town that was rented or bought first; empty without one.
    static std::string home();
    // Closes everything, until the avatar stands in the street. In hospital that takes until it is cured.
    void goOut();
    // Ends at the door, with its card shown.
    void walkTo(const std::string& idBuild);
    // As a visitor. Nothing happens when the avatar is inside already.
    void enter(const std::string& idBuild);

    // What a place offers (Player_actions.cpp).
    // Taps that row of the action list and waits until the action is over.
    void doAction(const std::string& id);
    // The same, for the most wanted of the listed actions that can be paid and done. False when there is none.
    bool doBestAction(const Worth& worth);
    // The most filling dish of this place or, at home, of the refrigerator. False when there is none.
    bool eat();
    // At home, until the avatar wakes. With full energy it idles for a while instead.
    void sleep();
    // The same, but gets up as soon as the alarm says so.
    void sleepUntil(const std::function<bool()>& alarm);
    // At home.
    void readForAnHour(const std::string& id);
    // Goes home, and back from the refrigerator or the books to the home's own list.
    void showHomeActions();
    // Whether the job has a shift today that has not been judged yet.
    static bool hasShiftToday();
    // Goes to the workplace, waits for it to open, and reports for work.
    void goToWork();
    // The same, and works until that percentage of the day's plan is done or the shift has been judged.
    void workShift(double percent);

    // Spending and earning (Player_shopping.cpp).
    // For `home()`.
    void buyHomeGoods(typeItem kind);
    // In the supermarket that the avatar is in, or else the nearest.
    void buyGroceries(const std::string& idProduct, int count);
    // Through the phone.
    void buyBook(const std::string& id);
    // These three use the course screen that is open, or else the phone's.
    void buyCourse(const std::string& id);
    void attendLecture(const std::string& id);
    void attendLectures(const std::string& id);
    // Buys the first look that the boutique or the salon shows, and leaves.
    void buyLook(const std::string& idBuild);
    // Gives up the present job, if any. The job application stays open.
    void takeJob(const std::string& id);

    // What is bought at the door (Player_property.cpp).
    void buyHome(const std::string& idBuild);
    void giveUpHome(const std::string& idBuild);
    void buyCompany(const std::string& idBuild);
    void upgradeCompany(const std::string& idBuild, int level);

private:
    void stepAwayFromDoor();
    void recoverInHospital();
    void finishAction();
    void chooseCourse(const std::string& id);
};

} // namespace game
