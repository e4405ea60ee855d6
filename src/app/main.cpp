/*
 * Starts the game and turns whatever escapes as a std::exception into a log entry, a fault window
 * and exit code 1. The device override is set before the window and the engine are built, and the
 * application, which uses both, is built last and so destroyed first.
 */
#include "app/Options.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/Window.h"
#include "platform/system/Application.h"
#include "platform/system/Heap.h"
#include "scenes/GameScenes.h"
#include "scenes/menu/WindowIcon.h"

#include <random>

namespace {

using namespace platform;

void play(const game::LaunchOptions& options) {
    System::overrides().device = options.device;
    Window window({.title = "Vessandrix", .width = options.width, .height = options.height});
    window.setIcon(game::windowIcon());
    Engine engine({.dataFolder = options.dataFolder, .seed = std::random_device()()});
    Application application(window, engine);
    game::startGame();
    application.run();
}

} // namespace

int main(int argc, char** argv) {
    useLargePagesForHeap();
    try {
        // After --help there are no options, so the program ends with 0 and opens no window.
        if (const auto options = game::parseOptions(argc, argv, "Vessandrix: make a life in the city."))
            play(*options);
        return 0;
    } catch (const std::exception& fault) {
        logError(fault.what());
        Window::showFault("Vessandrix", fault.what());
        return 1;
    }
}
