/*
 * Drives the main loop: each pass reads events, asks the pacer how many logic steps are due, runs
 * them, then draws once. Events go through handle(), which passes pointer and window events on to
 * their own handlers. The flags quitting_, inBackground_ and tapAwaitsFrame_ carry what the
 * handlers saw back to the loop, which uses them to end, to stop stepping or to hold back events.
 */
#include "platform/system/Application.h"

#include "platform/Engine.h"
#include "platform/render/Window.h"
#include "platform/system/FramePacer.h"
#include "platform/system/Keyboard.h"
#include "platform/system/System.h"
#include "platform/ui/Interface.h"

#include <SDL.h>

#include <chrono>

namespace platform {
namespace {

constexpr int kMouseFinger = -1;
constexpr Uint32 kBackgroundNapMs = 50;

// By position on the keyboard, so that WASD works in any layout.
std::string_view keyName(const SDL_KeyboardEvent& key) {
    return SDL_GetScancodeName(key.keysym.scancode);
}

} // namespace

Application::Application(Window& window, Engine& engine) : window_(window), engine_(engine), renderer_(window) {
    // With these hints on, SDL would also report a touch as a mouse event and the reverse, and one
    // tap would reach Interface twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void Application::run() {
    using Clock = std::chrono::steady_clock;
    FramePacer pacer;
    Clock::time_point last = Clock::now();
    // SDL turns SIGTERM and SIGINT into a quit event too.
    while (!quitting_) {
        System::setScreenSize(window_.width(), window_.height());
        // After a release, reading stops until a step has run. In the background no step runs, so
        // the wait is ignored there; otherwise the event that brings the application back would
        // never be read.
        for (SDL_Event event; (!tapAwaitsFrame_ || inBackground_) && SDL_PollEvent(&event);) {
            handle(event);
            tapAwaitsFrame_ = event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
        }

        const Clock::time_point now = Clock::now();
        // The clock moves on in every pass, also in the background, so time spent there is not
        // owed as logic frames on return.
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        const int frames = inBackground_ ? 0 : pacer.framesFor(elapsed.count());
        if (frames == 0) {
            // Sleeping keeps the loop from spinning. The fraction of a frame that has passed is
            // not lost, for the pacer keeps it.
            SDL_Delay(inBackground_ ? kBackgroundNapMs : 1);
            continue;
        }
        for (int frame = 0; frame < frames; ++frame)
            engine_.step();
        tapAwaitsFrame_ = false;
        // Comes after the steps, so that it goes by the focus they leave behind.
        showKeyboardForField();
        renderer_.drawFrame();
    }
    engine_.notifyQuit();
}

void Application::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quitting_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: setInBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: setInBackground(false); break;
    case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
    case SDL_TEXTINPUT: Interface::typeText(event.text.text); break;
    case SDL_KEYDOWN: Keyboard::press(keyName(event.key)); break;
    case SDL_KEYUP: Keyboard::release(keyName(event.key)); break;
    default: handlePointer(event);
    }
}

void Application::handlePointer(const SDL_Event& event) {
    // Mouse positions come in window units and touches as fractions of the window; both end up in
    // pixels. At a density of 2, a click at (100, 50) becomes (200, 100); a touch at 0.5 across
    // 1280 pixels becomes 640.
    const auto mouse = [this](int x, int y) { return Vec2(x, y) * window_.pixelDensity(); };
    const auto touch = [&] { return Vec2(event.tfinger.x * window_.width(), event.tfinger.y * window_.height()); };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Interface::pointerDown(kMouseFinger, mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Interface::pointerUp(kMouseFinger, mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: Interface::pointerMove(kMouseFinger, mouse(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        // Both wheel axes fold into one value: scrolling right has the same sign as scrolling
        // down.
        Interface::wheel(mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_FINGERDOWN: Interface::pointerDown(finger(), touch()); break;
    case SDL_FINGERMOTION: Interface::pointerMove(finger(), touch()); break;
    case SDL_FINGERUP: Interface::pointerUp(finger(), touch()); break;
    }
}

void Application::handleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.notifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Without the focus the release of a held pointer may never arrive, so presses under way
        // are dropped.
        Interface::cancelPointers();
        engine_.notifyFocus(false);
        break;
    }
}

void Application::setInBackground(bool value) {
    // A minimised window and an application sent to the background can both report the same
    // change; only the first report reaches the audio and the engine.
    if (std::exchange(inBackground_, value) == value)
        return;
    audio_.setPaused(value);
    engine_.notifyPause(value);
}

void Application::showKeyboardForField() {
    const bool wanted = Interface::fieldHasFocus();
    // Compared with SDL's own state, so that text input is started or stopped only on a change. On
    // a phone this shows or hides the screen keyboard.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace platform
