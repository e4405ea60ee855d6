#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class World;

// One run of the application's logic, with nothing drawn. There is one at a time; destroying it destroys every object
// and returns every service to its first state, so that another run can follow in the same process.
class Engine {
public:
    struct Options {
        // Empty means the user's own.
        std::string dataFolder;
        std::uint64_t seed = 1;
    };

    // Loads the preferences and the settings.
    explicit Engine(const Options& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of game logic.
    void step();
    // Runs the frames of that much running time.
    void run(double seconds);

    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    // Also saves the preferences.
    void notifyQuit();

private:
    std::unique_ptr<World> world_;
};

} // namespace platform
