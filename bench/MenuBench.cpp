// One menu frame with the shipped content: the level list (every level's card)
// and the garage's vehicle list shown, the wheel and paint lists built, the
// lists' layouts and edge effects, and a scroll tween kept running.
#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/io/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "scenes/prefabs/GaragePrefabs.h"
#include "scenes/prefabs/LevelPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/garage/PopupGarage.h"
#include "ui/menus/PopupStageLevel.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// All building and settling happens before the timed loop, which then measures one engine step
// with a list scrolling.
void BM_MenuFrameWithLevelAndGarageLists(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "racer-menu-bench";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder);
    engine::Engine engine;
    engine::Screen::Reset();
    // The data manager's static state is cleared here and again at the end, so benchmarks sharing
    // the process do not see each other's data.
    game::DataManager::ResetForTests();
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    // The content is filled in before the first step, so it is there when the manager runs its
    // first frame.
    game::ContentLoader::FillAuthoredData(*manager);
    engine.Step();

    engine::GameObject* canvas = game::ui_parts::MenuCanvas();
    game::PopupStageLevel* levels = game::prefabs::BuildLevelPopup(canvas->transform());
    // Set before the popup has lived through a frame.
    levels->showTab = false;
    game::PopupGarage* garage = game::prefabs::BuildGarage(canvas->transform());
    engine.Step();
    game::PopupStageLevel::Show();
    garage->anim->Show();
    engine.RunFrames(60);
    garage->InitData();
    game::PopupGarage::SetTab(0);
    engine.RunFrames(120);

    game::UIVehicleListView* vehicles = garage->vehicleListView.get();
    int target = 0;
    for (auto _ : state) {
        // A new scroll starts only when the last has ended, so one is under way in the timed
        // frames. The target wraps round: 5 cards give 1, 2, 3, 4, 0. This relies on the vehicle
        // list having been filled during the set-up.
        if (!engine::Tweens::IsTweening(vehicles->contentView.get())) {
            target = (target + 1) % static_cast<int>(vehicles->uiList.size());
            vehicles->ScrollToIndex(target);
        }
        engine.Step();
    }
    // Reports how many cards were built, so times taken with different content can be compared.
    state.counters["cards"] = static_cast<double>(levels->uiList.size() + vehicles->uiList.size());
    game::DataManager::ResetForTests();
}
BENCHMARK(BM_MenuFrameWithLevelAndGarageLists)->Unit(benchmark::kMicrosecond);

} // namespace
