#pragma once
// What one race benchmark iteration runs in: a fresh engine with a RaceWorld
// on it, a data folder of its own, and the preferences and scene registry of
// the iteration before gone.
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"
#include "support/game/RaceWorld.h"

#include <memory>

namespace bench_support {

struct FreshRace {
    FreshRace() {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dataDir.path());
        engine::PlayerPrefs::Reload();
        engine::SceneManager::ClearRegistry();
        engine = std::make_unique<engine::Engine>();
        world = std::make_unique<testing_support::RaceWorld>(*engine);
    }

    // Declared in the order they are built; the world goes first, the folder last.
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<testing_support::RaceWorld> world;
};

} // namespace bench_support
