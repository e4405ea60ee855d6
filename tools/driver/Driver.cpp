#include "driver/Driver.h"

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "scenes/GameScenes.h"

#include <algorithm>
#include <chrono>

namespace game {
namespace {

constexpr double kLaunchLimitSeconds = 30;

long long framesIn(double seconds) {
    return std::llround(seconds * Time::kFramesPerSecond);
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

} // namespace

Driver::Driver(Options launchOptions) : options(std::move(launchOptions)) {
    launch();
}

Driver::~Driver() {
    kill();
    System::overrides() = {};
}

void Driver::launch() {
    System::overrides() = {.device = options.device.value_or(DeviceType::phone),
                           .language = options.language,
                           .today = options.date,
                           .openUrl = [this](const std::string& url) { openedUrls.push_back(url); }};
    System::setScreenSize(options.width, options.height);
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
    if (!paused_)
        engine_->step();
}

void Driver::wait(double seconds) {
    for (long long frames = framesIn(seconds); frames > 0; --frames)
        step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (long long frames = framesIn(limitSeconds); frames > 0; --frames) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

Renderer& Driver::renderer() {
    if (!window_ || window_->width() != options.width || window_->height() != options.height) {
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

Driver::FrameTimes Driver::frames(int count) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    if (count < 1)
        throw DriverError("the number of frames must be at least 1");

    Renderer& drawing = renderer();
    FrameTimes times;
    std::vector<double> whole, logic;
    for (int frame = 0; frame < count; ++frame) {
        const Clock::time_point start = Clock::now();
        step();
        logic.push_back(Milliseconds(Clock::now() - start).count());
        drawing.drawFrame();
        drawing.finish();
        whole.push_back(Milliseconds(Clock::now() - start).count());
        times.triangles = std::max<int>(times.triangles, drawing.statistics().triangles);
        times.drawCalls = std::max<int>(times.drawCalls, drawing.statistics().drawCalls);
    }
    times.medianMs = percentile(whole, 0.5);
    times.p99Ms = percentile(whole, 0.99);
    times.logicMs = percentile(logic, 0.5);
    return times;
}

void Driver::setPaused(bool paused) {
    if (engine_ && std::exchange(paused_, paused) != paused)
        engine_->notifyPause(paused);
}

void Driver::quit() {
    if (engine_)
        engine_->notifyQuit();
    kill();
}

void Driver::kill() {
    if (engine_)
        Interface::cancelPointers();
    engine_.reset();
}

void Driver::restart() {
    quit();
    // A new run must not draw the same ids as the last one.
    ++options.seed;
    launch();
}

} // namespace game
