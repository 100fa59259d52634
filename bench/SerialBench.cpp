// Write and read of a save the size of a long-played one (50 vehicles with 10
// upgrades each, 10 stages of 30 levels). bench/serial_ratio.sh sets these
// against the reference serializer on the same graph.
#include "engine/serial/Schema.h"
#include "tests/engine/serial/InteropSchema.h"

#include <benchmark/benchmark.h>

namespace {

const engine::serial::SchemaSettings kSettings{interop::kLibrary};

void BM_SaveWrite(benchmark::State& state) {
    const interop::Root graph = interop::BuildLarge();
    for (auto _ : state) {
        auto written = engine::serial::WriteObject(graph, kSettings);
        benchmark::DoNotOptimize(written.bytes.data());
    }
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    const auto bytes = engine::serial::WriteObject(interop::BuildLarge(), kSettings).bytes;
    for (auto _ : state) {
        auto read = engine::serial::ReadObject<interop::Root>(bytes);
        if (!read.value) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.value.get());
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

} // namespace
