// Frame-loop costs: a frame of many live components, and starting and
// finishing many routines.
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

namespace {

// Update does a single addition, so the time of a frame is nearly all the engine's own cost of
// reaching each component.
class Spinner : public engine::Component {
    ENGINE_COMPONENT(Spinner)

public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    engine::Routine WaitOneFrame() { co_await engine::NextFrame{}; }
};

void BM_FrameOf10kComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 10'000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    engine.Step(); // starts
    for (auto _ : state) engine.Step();
    // Counts component updates, not frames: 500 iterations report 5,000,000 items.
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_FrameOf10kComponents)->Unit(benchmark::kMicrosecond);

void BM_StartAndFinish10kRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Spinner>();
    for (auto _ : state) {
        // Each routine suspends once until the next frame, so the single Step below carries the
        // whole batch past its wait and the next iteration starts with a new batch.
        for (int i = 0; i < 10'000; ++i) owner->StartCoroutine(owner->WaitOneFrame());
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_StartAndFinish10kRoutines)->Unit(benchmark::kMicrosecond);

} // namespace
