#pragma once
// A fresh engine for each test, with every process-wide state at its start,
// the data folder in a temporary folder and stored preferences starting empty.
#include "engine/base/ProcessState.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Application::SetPersistentDataPath(dataDir.path());
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine.reset();
        engine::ProcessState::ResetAll();
    }
    /// Runs one frame.
    void Step() { engine->Step(); }
    void Frames(int n) { engine->RunFrames(n); }

    TempDir dataDir;
    std::unique_ptr<engine::Engine> engine;
};

} // namespace testing_support
