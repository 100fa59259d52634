/*
 * Checks which object answers RaceHooks::Current(): built-in defaults at first, a race once it is
 * registered, and the defaults again after that race is destroyed or unregistered. Current() is
 * called afresh after each change, because it chooses the answering object at the time of the
 * call.
 */
#include "gameplay/RaceHooks.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Overrides only part of the interface; the player and map hooks keep their default answers.
class ScriptedRace final : public engine::Component, public game::RaceHooks {
    ENGINE_COMPONENT(ScriptedRace)

public:
    int failedChecks = 0;
    game::GameMode Mode() override { return game::GameMode::Pvp; }
    int Lap() override { return 3; }
    void CheckResultFailed() override { ++failedChecks; }
};

class RaceHooksTest : public testing_support::EngineTest {};

TEST_F(RaceHooksTest, WithoutARaceTheDefaultsAnswerAndARegisteredRaceIsHeldWeakly) {
    game::RaceHooks& none = game::RaceHooks::Current();
    EXPECT_EQ(none.PlayerController(), nullptr);
    EXPECT_EQ(none.GetLevelMap(), nullptr);
    EXPECT_EQ(none.Mode(), game::GameMode::All);
    EXPECT_EQ(none.Lap(), 1);
    none.CheckResultFailed(); // does nothing

    auto* race = engine::GameObject::Create("Race")->AddComponent<ScriptedRace>();
    game::RaceHooks::Register(race);
    EXPECT_EQ(game::RaceHooks::Current().Lap(), 3);
    game::RaceHooks::Current().CheckResultFailed();
    EXPECT_EQ(race->failedChecks, 1);

    // No Unregister comes first: the registration itself has to notice that its object is gone.
    engine::DestroyImmediate(race->gameObject());
    EXPECT_EQ(game::RaceHooks::Current().Mode(), game::GameMode::All) << "a destroyed race no longer answers";

    auto* second = engine::GameObject::Create("Race2")->AddComponent<ScriptedRace>();
    game::RaceHooks::Register(second);
    game::RaceHooks::Unregister(second);
    EXPECT_EQ(game::RaceHooks::Current().Lap(), 1);
}

} // namespace
