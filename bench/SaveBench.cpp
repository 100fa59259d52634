// The main thread's cost of a save of the game's starting graph: writing the
// graph to bytes and handing them to the writer thread (BM_SaveMainThread),
// beside the whole save done on the calling thread, its atomic replace with
// the syncs included (BM_SaveWithDiskWrite).
#include "data/content/ContentLoader.h"
#include "data/managers/SaveSchema.h"
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/MainThread.h"
#include "framework/save/FileData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

/// A data folder of its own for the run's saves, removed afterwards.
class SaveFolder {
public:
    SaveFolder() : path_(std::filesystem::temp_directory_path() / "racer-save-bench") {
        std::filesystem::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_);
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

void BM_SaveMainThread(benchmark::State& state) {
    SaveFolder folder;
    engine::LogCapture quiet;
    const auto graph = game::ContentLoader::LoadStartingGameData();
    if (!graph) return state.SkipWithError("no starting graph");
    for (auto _ : state) {
        game::FileData::Save("bench", *graph);
        // The frame loop's drain: the reports of the writes done so far.
        engine::MainThread::Drain();
    }
    game::FileData::Flush();
}
BENCHMARK(BM_SaveMainThread)->Unit(benchmark::kMicrosecond);

void BM_SaveWithDiskWrite(benchmark::State& state) {
    SaveFolder folder;
    engine::LogCapture quiet;
    const auto graph = game::ContentLoader::LoadStartingGameData();
    if (!graph) return state.SkipWithError("no starting graph");
    const auto path = game::FileData::PathOf("bench");
    for (auto _ : state) {
        auto written = engine::serial::WriteObject(*graph);
        benchmark::DoNotOptimize(engine::Files::TryWriteAtomic(path, written.bytes));
    }
}
BENCHMARK(BM_SaveWithDiskWrite)->Unit(benchmark::kMicrosecond);

} // namespace
