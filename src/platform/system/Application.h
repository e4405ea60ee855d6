#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/render/Renderer.h"

union SDL_Event;

namespace platform {

class Engine;

// Joins an engine to a window: it turns the system's events into input and notifications, runs the logic at its fixed
// rate, and draws as often as the machine can.
class Application {
public:
    Application(Window& window, Engine& engine);

    // Until the window is closed or the process is asked to end.
    void run();

private:
    void handle(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleWindow(int change);
    void setInBackground(bool value);
    void showKeyboardForField();

    Window& window_;
    Engine& engine_;
    Renderer renderer_;
    AudioDevice audio_;
    bool quitting_ = false;
    bool inBackground_ = false;
    // The next events wait in the queue, so that a second tap cannot land on a screen that the first has half changed.
    bool tapAwaitsFrame_ = false;
};

} // namespace platform
