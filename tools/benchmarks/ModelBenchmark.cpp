#include "platform/model/Library.h"

#include <benchmark/benchmark.h>

namespace platform::model {
namespace {

// Part of every launch; the budget is 50 ms.
void readModels(benchmark::State& state) {
    for (auto _ : state) {
        Library library(Library::assetFiles());
        for (const std::string& name : library.namesIn(""))
            benchmark::DoNotOptimize(&library.nodes(name));
    }
}
BENCHMARK(readModels)->Unit(benchmark::kMillisecond);

// Spread over the game, as each item is first drawn.
void buildItemMeshes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Library library(Library::assetFiles());
        state.ResumeTiming();
        for (const std::string& name : library.namesIn("items"))
            benchmark::DoNotOptimize(&library.nodes(name).mesh->data());
    }
}
BENCHMARK(buildItemMeshes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace platform::model
