/*
 * Times a launch by running this same program again as a child process and waiting for its end.
 * `timeLaunch` is the parent's side; `launchAndWalk` is the child's, where a `FirstStep` component
 * walks the avatar and then ends the run. The parent learns the outcome from the exit status
 * alone, and 0 means success.
 */
#include "speed/Launch.h"

#include "core/Hub.h"
#include "core/MyPlayer.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/Window.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Keyboard.h"
#include "platform/system/System.h"
#include "scenes/GameScenes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string_view>
#include <vector>

namespace game {
namespace {

constexpr float kFirstStep = 0.05f;
constexpr double kPatienceSeconds = 30;

// Holds a key as soon as there is an avatar, and asks the application to end once that has moved.
class FirstStep final : public Component {
public:
    void onRealTimeUpdate() override {
        // Checked before the avatar is looked for, so that the limit also holds when none ever
        // appears.
        if (Time::now() > kPatienceSeconds)
            throw std::runtime_error("the avatar does not walk");
        if (!hasAvatar())
            return;
        Keyboard::press("Right");
        const float x = avatar().object().position().x;
        // The first call with an avatar only records its place. From 2.00, a later call must find
        // it beyond 2.05; a move to the left does not count.
        if (!start_)
            start_ = x;
        else if (x - *start_ > kFirstStep)
            std::raise(SIGTERM);
    }

private:
    std::optional<float> start_;
};

} // namespace

void launchAndWalk(const std::string& dataFolder) {
    redirectLog([](std::string_view) {});
    System::overrides().device = DeviceType::desktop;
    Window window({.title = "Vessandrix", .width = Screen().width, .height = Screen().height, .offScreen = true});
    Engine engine({.dataFolder = dataFolder});
    Application application(window, engine);
    startGame();
    GameObject::create("FirstStep").add<FirstStep>().object().keepAcrossScenes();
    application.run();
    // Tidying up is no part of a launch.
    std::_Exit(0);
}

double timeLaunch(const std::string& dataFolder, const std::string& shaderFolder) {
    // The child alone keeps its shaders there: the benchmark's own drawing goes on with the cache that it had.
    std::vector<std::string> variables;
    bool chosenSound = false;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        // An inherited entry is left out, so that the one added below is the only one of its name.
        if (entry.starts_with("MESA_SHADER_CACHE_DIR="))
            continue;
        chosenSound |= entry.starts_with("SDL_AUDIODRIVER=");
        variables.emplace_back(entry);
    }
    variables.push_back("MESA_SHADER_CACHE_DIR=" + shaderFolder);
    if (!chosenSound)
        variables.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> environment;
    // Pointers are taken only once `variables` is complete, since its growth could move the
    // strings.
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    const char* arguments[] = {"/proc/self/exe", kLaunchOption, dataFolder.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environment.data()) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("the launch failed");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace game
