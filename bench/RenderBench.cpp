// One frame of the test map drawn off screen: the road, kerbs and ground with
// 8 cars racing on the racing line, seen by a chase camera at 1280 x 720, with
// the picture read back (as a screenshot does). On machines without a GPU
// this runs on Mesa's software rasterizer.
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/CarFactory.h"
#include "gameplay/ai/RacingLineDriver.h"
#include "gameplay/track/TrackGeometry.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

struct RenderedRace {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Camera* camera = nullptr;

    RenderedRace() {
        const TrackData data = *TrackData::Load("Maps/TestLoop");
        auto* track = TrackGeometry::Spawn(data)->GetComponent<TrackGeometry>();
        for (std::size_t i = 0; i < 8; ++i) {
            const float hue = static_cast<float>(i) / 8.0f;
            auto* car = CreateCar("Car" + std::to_string(i), data.startSlots[i].position,
                                  Quaternion::Euler(data.startSlots[i].rotation), 1200,
                                  Color(0.3f + 0.7f * hue, 0.9f - 0.8f * hue, 0.2f + 0.5f * (1 - hue)));
            auto* driver = car->AddComponent<RacingLineDriver>();
            driver->SetPath(track->racingPath());
            driver->SetCruiseSpeed(100.0f + 4.0f * static_cast<float>(i));
        }
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetTargetSize(1280, 720);
        for (int i = 0; i < 120; ++i) engine->Step(0.02f);
        // Behind and above the last car, looking over the field.
        const Transform* car = GameObject::Find("Car7")->transform();
        camera->transform()->SetPosition(car->position() - car->forward() * 12.0f + Vector3{0, 6, 0});
        camera->transform()->LookAt(car->position() + car->forward() * 20.0f);
    }
};

void BM_RenderFrame_TestLoop_8Cars_1280x720(benchmark::State& state) {
    RenderedRace race;
    for (auto _ : state) benchmark::DoNotOptimize(race.camera->Render());
}
BENCHMARK(BM_RenderFrame_TestLoop_8Cars_1280x720)->Unit(benchmark::kMillisecond);

} // namespace
