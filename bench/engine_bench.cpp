// Frame cost of the engine's update: many sprites each running a looping sequence.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"

#include "allocation_counter.h"

using namespace engine;

// Times only the director's tick, without drawing, and reports cost per node and heap allocations
// per frame.
static void BM_UpdateNodes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    headless::Harness h;
    auto scene = std::make_unique<Scene>();
    Layer* layer = scene->addChild(std::make_unique<Layer>());
    for (int i = 0; i < count; ++i) {
        auto* s = layer->addChild(std::make_unique<Sprite>());
        // The remainders spread the sprites over the canvas: number 700 lands at x 60, y 700.
        s->setPosition({float(i % 640), float(i % 1096)});
        s->runAction(repeatForever(seq(moveBy(0.5f, {10, 0}), scaleTo(0.5f, 1.2f))));
    }
    h.run(std::move(scene));
    for (int i = 0; i < 10; ++i) h.frame();  // warm up: every action has started
    // Read after the warm-up so that set-up and first-start allocations stay out of the count.
    long before = allocations.load();
    long frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        h.director().tick(1.0f / 60);
        ++frames;
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    // Taken before the counters are filled, since adding entries to that map allocates too.
    long allocs = allocations.load() - before;
    // With 10000 nodes, a 2 ms frame gives 200 ns per node; zero frames give 0 instead of a
    // division by zero.
    state.counters["ns_per_node"] = frames ? spent.count() / (double(frames) * count) : 0;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_UpdateNodes)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
