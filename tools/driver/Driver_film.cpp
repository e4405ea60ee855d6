#include "driver/Driver.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <ctime>

namespace game {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The stretches of time between each `start` and `stop` on one of the system's clocks.
class Laps {
public:
    explicit Laps(clockid_t clock) : clock_(clock) {}

    void start() { started_ = millisecondsOn(clock_); }
    void stop() { laps_.push_back(millisecondsOn(clock_) - started_); }

    double percentile(double share) {
        std::ranges::sort(laps_);
        return laps_.empty() ? 0 : laps_[std::lround(share * static_cast<double>(laps_.size() - 1))];
    }

private:
    clockid_t clock_;
    double started_ = 0;
    std::vector<double> laps_;
};

} // namespace

// While one exists, the driver draws and times each of its frames.
class Driver::Film {
public:
    explicit Film(Driver& driver) : driver_(driver) { driver_.film_ = this; }
    ~Film() { driver_.film_ = nullptr; }

    void addFrame(Engine& engine, Renderer& renderer) {
        for (Laps* laps : {&processor_, &mainThread_, &whole_, &logic_})
            laps->start();
        engine.step();
        logic_.stop();
        // The frame is shown while the next is drawn, as in the game.
        renderer.drawFrame();
        for (Laps* laps : {&whole_, &mainThread_, &processor_})
            laps->stop();
        most_.triangles = std::max(most_.triangles, renderer.statistics().triangles);
        most_.drawCalls = std::max(most_.drawCalls, renderer.statistics().drawCalls);
    }

    FrameTimes times() {
        return {.medianMs = whole_.percentile(0.5),
                .p99Ms = whole_.percentile(0.99),
                .worstMs = whole_.percentile(1),
                .logicMs = logic_.percentile(0.5),
                .processorMs = processor_.percentile(0.5),
                .mainThreadMs = mainThread_.percentile(0.5),
                .triangles = most_.triangles,
                .drawCalls = most_.drawCalls};
    }

private:
    Driver& driver_;
    Laps whole_{CLOCK_MONOTONIC};
    Laps logic_{CLOCK_MONOTONIC};
    Laps processor_{CLOCK_PROCESS_CPUTIME_ID};
    Laps mainThread_{CLOCK_THREAD_CPUTIME_ID};
    gl::Statistics most_;
};

void Driver::filmFrame() {
    film_->addFrame(*engine_, renderer());
}

Driver::FrameTimes Driver::film(const std::function<void()>& play) {
    Film film(*this);
    play();
    // The last frame is left drawn, as for a picture.
    if (renderer_)
        renderer_->finish();
    return film.times();
}

Driver::FrameTimes Driver::frames(int count) {
    if (count < 1)
        throw DriverError("the number of frames must be at least 1");
    return film([&] {
        for (int frame = 0; frame < count; ++frame)
            step();
    });
}

} // namespace game
