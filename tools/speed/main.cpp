// Measures the game against its budgets; see docs/speed.md.

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/system/Heap.h"
#include "speed/Launch.h"
#include "speed/Takes.h"
#include "support/CapturedLog.h"
#include "support/TemporaryFolder.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <thread>

namespace game {
namespace {

constexpr double kFrameBudgetMs = 16.7;
constexpr double kP99BudgetMs = 33;
constexpr double kLogicBudgetMs = 0.15;
constexpr double kLaunchBudgetSeconds = 1;
constexpr double kMemoryBudgetMegabytes = 250;
constexpr int kDrawCallBudget = 150;
constexpr int kTriangleBudget = 150'000;

constexpr int kLaunches = 5;
constexpr std::string_view kCoresOption = "--cores";

// Leaves all but the first cores of the machine out, also for the software rasteriser's threads and for the launches.
void useCores(const std::string& count) {
    int cores = 0;
    try {
        cores = std::stoi(count);
    } catch (const std::logic_error&) {
    }
    const int machine = int(std::thread::hardware_concurrency());
    if (cores < 1 || cores > machine)
        throw std::runtime_error(format("{} wants a number from 1 to {}, not \"{}\"", kCoresOption, machine, count));
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core = 0; core < cores; ++core)
        CPU_SET(core, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0)
        throw std::runtime_error(format("The first {} cores cannot be had", cores));
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
}

// Runs the measurements whose names hold one of the chosen words, or all when there are none.
class Benchmark {
public:
    explicit Benchmark(std::vector<std::string> chosen) : chosen_(std::move(chosen)) {
        beginFreePlay(player_);
        driver_.quit();
        std::filesystem::copy(played_.path(), saved_.path());
    }

    // False when a budget is exceeded.
    bool run() {
        if (isChosen("launch"))
            timeLaunches();
        if (isChosen("logic"))
            timeLogic();
        fmt::print("\n{:<18}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>10}\n", "ms a frame", "median ", "99% ", "worst ",
                   "logic ", "all cpu ", "main ", "draws ", "triangles");
        for (const Take& take : allTakes())
            if (isChosen(take.name))
                time(take);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("\n{:<26}{} MB\n", "peak memory", figure(double(usage.ru_maxrss) / 1024, 0, kMemoryBudgetMegabytes));
        return withinBudgets_;
    }

private:
    bool isChosen(const std::string& name) const {
        return chosen_.empty() || std::ranges::any_of(chosen_, [&](const auto& word) { return contains(name, word); });
    }

    // Marked when it is over the budget.
    std::string figure(double value, int decimals, std::optional<double> budget = {}) {
        const bool over = budget && value > *budget;
        withinBudgets_ &= !over;
        return format("{:8.{}f}{}", value, decimals, over ? '!' : ' ');
    }

    void restoreSave() {
        driver_.kill();
        std::filesystem::remove_all(played_.path());
        std::filesystem::copy(saved_.path(), played_.path());
    }

    void timeLaunches() {
        std::vector<double> cold, warm;
        for (int launch = 0; launch < kLaunches; ++launch) {
            const TemporaryFolder shaders;
            for (std::vector<double>* times : {&cold, &warm}) {
                restoreSave();
                times->push_back(timeLaunch(played_.path(), shaders.path()));
            }
        }
        std::ranges::sort(cold);
        std::ranges::sort(warm);
        // A saved game has nearly always been played here before, which left its shaders in Mesa's cache; only a new
        // driver, a cleared cache or a save brought from elsewhere launches into one without them. So that launch is
        // shown, and not held to the budget.
        fmt::print("{:<26}{} s\n", "launch, shaders not cached", figure(cold[kLaunches / 2], 2));
        fmt::print("{:<26}{} s\n", "launch, shaders cached", figure(warm[kLaunches / 2], 2, kLaunchBudgetSeconds));
    }

    void timeLogic() {
        restoreSave();
        driver_.restart();
        const std::int64_t firstFrame = Time::frameCount();
        const std::clock_t start = std::clock();
        stroll(player_);
        const double spentMs = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
        const double each = spentMs / double(Time::frameCount() - firstFrame);
        fmt::print("{:<26}{} ms a frame\n", "logic alone", figure(each, 3, kLogicBudgetMs));
    }

    void time(const Take& take) {
        restoreSave();
        driver_.restart();
        take.prepare(player_);
        // The first picture of a scene belongs to its loading.
        driver_.frames(1);
        const Driver::FrameTimes times = driver_.film([&] { take.play(player_); });
        fmt::print("{:<18}{}{}{}{}{}{}{} {}\n", take.name, figure(times.medianMs, 1, kFrameBudgetMs),
                   figure(times.p99Ms, 1, kP99BudgetMs), figure(times.worstMs, 1), figure(times.logicMs, 3),
                   figure(times.processorMs, 1), figure(times.mainThreadMs, 1),
                   figure(times.drawCalls, 0, kDrawCallBudget), figure(times.triangles, 0, kTriangleBudget));
        std::fflush(stdout);
        if (const char* folder = std::getenv("SPEED_PICTURES"))
            driver_.shot(format("{}/{}.png", folder, take.name));
    }

    std::vector<std::string> chosen_;
    CapturedLog silencedLog_;
    TemporaryFolder saved_;
    TemporaryFolder played_;
    Driver driver_{{{.dataFolder = played_.path()}, 1, Language::english, std::nullopt, true}};
    Player player_{driver_};
    bool withinBudgets_ = true;
};

} // namespace
} // namespace game

int main(int argc, char** argv) {
    platform::useLargePagesForHeap();
    try {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() == 2 && arguments[0] == game::kLaunchOption)
            game::launchAndWalk(arguments[1]);
        if (!arguments.empty() && arguments[0] == game::kCoresOption) {
            game::useCores(arguments.size() > 1 ? arguments[1] : "");
            arguments.erase(arguments.begin(), arguments.begin() + std::min<std::ptrdiff_t>(2, std::ssize(arguments)));
        }
        return game::Benchmark(arguments).run() ? 0 : 1;
    } catch (const std::exception& fault) {
        platform::logError(fault.what());
        return 2;
    }
}
