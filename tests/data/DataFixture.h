#pragma once
// A data manager holding the shipped content, in a per-test data folder.
#include "data/content/ContentLoader.h"
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "support/EngineFixture.h"

namespace data_tests {

class DataTest : public testing_support::EngineTest {
protected:
    /// A manager with the shipped content that loads when it starts.
    game::DataManager* StartManager(int bundleVersion) {
        auto* object = engine::GameObject::Create("DataManager");
        auto* manager = object->AddComponent<game::DataManager>();
        manager->bundleVersion = bundleVersion;
        game::ContentLoader::FillAuthoredData(*manager);
        Step();
        return manager;
    }

    /// A later run of the game: the process state is gone, the data folder stays.
    game::DataManager* Restart(int bundleVersion) {
        engine::DestroyImmediate(game::DataManager::instance.get()->gameObject());
        game::DataManager::ResetForTests();
        return StartManager(bundleVersion);
    }
};

} // namespace data_tests
