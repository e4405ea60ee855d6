/*
 * Owns the running game and lets its time pass one frame at a time. Launching sets process-wide
 * overrides, builds an engine and steps it until the scenes have loaded; waiting is built on the
 * same step. The engine's presence is what counts as running: quit and kill remove it, restart
 * puts a new one in place. The window and renderer are made when first needed and survive a
 * restart.
 */
#include "driver/Driver.h"

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "scenes/GameScenes.h"

namespace game {
namespace {

constexpr double kLaunchLimitSeconds = 30;

// Rounds to the nearest frame, so less than half a frame is no step at all.
long long framesIn(double seconds) {
    return std::llround(seconds * Time::kFramesPerSecond);
}

} // namespace

Driver::Driver(Options launchOptions) : options(std::move(launchOptions)) {
    launch();
}

// The overrides belong to the process and openUrl captures this driver, so they must be cleared
// before it is gone.
Driver::~Driver() {
    kill();
    System::overrides() = {};
    Files::setWaitsForDisk(true);
}

void Driver::launch() {
    System::overrides() = {.device = options.device.value_or(DeviceType::phone),
                           .language = options.language,
                           .today = options.date,
                           .openUrl = [this](const std::string& url) { openedUrls.push_back(url); }};
    // Like the overrides above, set before the engine exists, so that the game starts with them.
    System::setScreenSize(options.width, options.height);
    Files::setWaitsForDisk(options.waitsForDisk);
    // A pause left from the last run would make step do nothing, and loading would never end.
    paused_ = false;
    engine_ = std::make_unique<Engine>(Engine::Options{options.dataFolder, options.seed});
    startGame();
    if (!waitUntil([] { return !Scenes::loading(); }, kLaunchLimitSeconds))
        throw DriverError("the game does not finish loading");
    step();
}

void Driver::step() {
    if (!engine_)
        throw DriverError("the game has quit");
    if (paused_)
        return;
    film_ ? filmFrame() : engine_->step();
}

void Driver::wait(double seconds) {
    for (long long frames = framesIn(seconds); frames > 0; --frames)
        step();
}

// Tests before each step and once more after the last, so a limit of 0 still asks once without
// letting time pass.
bool Driver::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (long long frames = framesIn(limitSeconds); frames > 0; --frames) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

Renderer& Driver::renderer() {
    // A change of size in the options takes effect here, at the next drawing.
    if (!window_ || window_->width() != options.width || window_->height() != options.height) {
        // The renderer was built on the window, so it has to go first.
        renderer_.reset();
        window_.reset();
        window_ = std::make_unique<Window>(Window::Options{"Vessandrix", options.width, options.height, true});
        renderer_ = std::make_unique<Renderer>(*window_);
    }
    return *renderer_;
}

void Driver::shot(const std::string& path) {
    renderer().drawFrame();
    renderer().savePng(path);
}

void Driver::setPaused(bool paused) {
    // Notifies on a change alone: pausing twice tells the game once. Without an engine the flag is
    // not touched.
    if (engine_ && std::exchange(paused_, paused) != paused)
        engine_->notifyPause(paused);
}

void Driver::quit() {
    if (engine_)
        engine_->notifyQuit();
    kill();
}

void Driver::kill() {
    // Pointers still held down are let go while the engine exists, so none carries over into the
    // next run.
    if (engine_)
        Interface::cancelPointers();
    engine_.reset();
    // What was drawn of the game goes with it, as with its process, and not only at the next picture.
    if (renderer_)
        renderer_->releaseUnused();
}

void Driver::restart() {
    quit();
    // A new run must not draw the same ids as the last one.
    ++options.seed;
    launch();
}

} // namespace game
