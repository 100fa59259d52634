#pragma once
// The race-flow tests' fixture: a fresh engine with a RaceWorld on it (the
// start objects, the race objects from their prefab, a level built in code
// and a scripted player; see support/game/RaceWorld.h).
#include "engine/base/ProcessState.h"
#include "support/EngineFixture.h"
#include "support/game/RaceWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace race_flow {

class RaceFlowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<testing_support::RaceWorld>(*engine);
    }
    void TearDown() override {
        world.reset();
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
    }

    std::unique_ptr<testing_support::RaceWorld> world;
};

} // namespace race_flow
