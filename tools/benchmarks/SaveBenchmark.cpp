/*
 * Times the encoding and decoding of a late-game player record, the largest part of which is
 * prepared outside the timed loops.
 */
#include "data/SaveController.h"
#include "platform/Engine.h"
#include "support/LateGame.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

// The folder comes before the engine, which takes its path when built and must be destroyed before
// the folder goes.
struct LateGame {
    TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path()}};
    std::shared_ptr<PlayerData> record = lateGameRecord();
    std::string bytes = SaveController::encode(record);
};

// The budget is 2 ms.
void encodeSave(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveController::encode(game.record));
    // Reports the size next to the time, since the time depends on it.
    state.counters["bytes"] = static_cast<double>(game.bytes.size());
}
BENCHMARK(encodeSave)->Unit(benchmark::kMillisecond);

// The budget is 5 ms.
void decodeSave(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveController::decode(game.bytes));
}
BENCHMARK(decodeSave)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
