#pragma once

#include "app/Options.h"
#include "data/Prelude.h"
#include "platform/ui/Interface.h"

#include <stdexcept>

namespace platform {
class Engine;
class Renderer;
class Window;
} // namespace platform

namespace game {

// A command could not be carried out as a player would have to. The message says why.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the real game, with its real scenes and screens, without a window and as fast as it can. Time passes only
// inside its operations, and nothing is drawn except by `shot`, `frames` and `film`.
//
// A target is an object's name; or names from outer to inner joined by "/", with any levels left out; or "text=Buy"
// for the topmost button that shows exactly that text.
class Driver {
public:
    struct Options : LaunchOptions {
        std::uint64_t seed = 1;
        Language language = Language::english;
        std::optional<DateTime> date;
        // Waiting for each save to reach the disk takes longer than a thousand frames of logic.
        bool waitsForDisk = false;
    };

    struct FrameTimes {
        double medianMs = 0;
        double p99Ms = 0;
        double worstMs = 0;
        double logicMs = 0;
        // The processor time of all threads, and of the game's own, which other programs disturb far less.
        double processorMs = 0;
        double mainThreadMs = 0;
        // The most in any frame.
        int triangles = 0;
        int drawCalls = 0;
    };

    // Launches the game and runs it until its first scene has loaded.
    explicit Driver(Options options);
    ~Driver();

    // What the next launch will use.
    Options options;
    // The links that the game has asked the system to open.
    std::vector<std::string> openedUrls;

    void step();
    void wait(double seconds);
    // Runs until `condition` holds; false when that much time was not enough.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limitSeconds);

    // Presses and releases through the same hit test as a finger, after scrolling the target into view.
    void tap(const std::string& target);
    void tap(GameObject& object);
    // What stops a tap on the target; empty when nothing does.
    std::string tapObstacle(const std::string& target);
    std::string tapObstacle(GameObject& object);
    // The active object on a screen that the target names, or null.
    GameObject* find(const std::string& target) const;
    // What the target shows, without tags: the texts on and below it, joined by line feeds.
    std::string textOf(const std::string& target) const;
    // Whether any text on the screen contains `text`.
    bool shows(std::string_view text) const;
    void type(const std::string& text);

    // Steers the joystick along the navigation mesh to that building's door.
    void walk(const std::string& buildingId);
    // The same, to any point of the ground.
    void walkTo(Vec3 goal);

    void shot(const std::string& path);
    FrameTimes frames(int count);
    // Draws and times every frame that passes during `play`.
    FrameTimes film(const std::function<void()>& play);

    // While the application is paused, no time passes.
    void setPaused(bool paused);
    // Notifies the game, which saves, and ends the run.
    void quit();
    // Ends the run without a word, as a crash would.
    void kill();
    // Quits, if the game still runs, and launches it again on the same data folder.
    void restart();
    bool running() const { return engine_ != nullptr; }

private:
    class Film;

    void launch();
    void filmFrame();
    Renderer& renderer();
    GameObject& require(const std::string& target) const;

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Engine> engine_;
    Film* film_ = nullptr;
    bool paused_ = false;
};

} // namespace game
