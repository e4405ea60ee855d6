/*
 * Drives the world frame by frame and passes application events on to its components.
 */
#include "platform/Engine.h"

#include "platform/physics/CharacterController.h"
#include "platform/render/Environment.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/system/Keyboard.h"
#include "platform/system/Random.h"

namespace platform {

Engine::Engine(const Options& options) : world_(std::make_unique<World>()) {
    Files::setDataFolder(options.dataFolder);
    Preferences::load();
    Settings::load();
    Random::seed(options.seed);
    Keyboard::releaseAll();
    environment() = {};
}

// Defined here, where World is a complete type, as unique_ptr needs that to delete it.
Engine::~Engine() = default;

void Engine::step() {
    World& world = *world_;
    world.beginFrame();
    world.runStarts();
    if (!world.frozen) {
        world.runUpdates(World::kFixed);
        // Loops over a copy, so that a change to the list during the reports does not disturb the
        // iteration.
        for (CharacterController* controller : std::vector(CharacterController::all()))
            controller->reportTriggers();
        world.runDueCalls();
        // Starts what the steps above have created, ahead of the regular updates.
        world.runStarts();
        world.runUpdates(World::kRegular);
        world.runUpdates(World::kLate);
    }
    // Runs even while the world is frozen.
    world.runUpdates(World::kRealTime);
    world.endFrame();
}

void Engine::run(double seconds) {
    // At 60 frames a second, 0.51 s would be 30.6 and round to 31 frames; zero or less runs none.
    for (auto frames = std::llround(seconds * Time::kFramesPerSecond); frames > 0; --frames)
        step();
}

void Engine::notifyPause(bool paused) {
    world_->broadcast([paused](Component& component) { component.onApplicationPause(paused); });
    // Saved after the broadcast, to include preferences that the handlers changed.
    Preferences::save();
}

void Engine::notifyFocus(bool focused) {
    // A key let go while another window has the focus may go unreported, so none is kept as held.
    Keyboard::releaseAll();
    world_->broadcast([focused](Component& component) { component.onApplicationFocus(focused); });
}

void Engine::notifyQuit() {
    world_->broadcast([](Component& component) { component.onApplicationQuit(); });
    Preferences::save();
}

} // namespace platform
