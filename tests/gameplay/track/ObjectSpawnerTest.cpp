/*
 * Checks when a spawner makes copies of its template, by stepping frames of 0.02 s and counting
 * the children under it. The loop tests start SpawnLoop by hand with a delay and a lifetime. The
 * keep-alive test lets enabling the object start the spawning, then destroys copies at chosen
 * moments between the spawner's checks, so its results depend on the exact run times.
 */
#include "gameplay/track/ObjectSpawner.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class ObjectSpawnerTest : public testing_support::EngineTest {
protected:
    game::ObjectSpawner* MakeSpawner() {
        auto* holder = engine::GameObject::Create("Spawner");
        holder->transform()->SetPosition({3, 0, 7});
        auto* spawner = holder->AddComponent<game::ObjectSpawner>();
        spawner->spawnObject = engine::GameObject::Create("Barrel", holder->transform());
        spawner->spawnObject->SetActive(false);
        return spawner;
    }
    /// Live copies under the spawner (the template excluded).
    static int Copies(game::ObjectSpawner* spawner) {
        int n = 0;
        for (const auto& child : spawner->gameObject()->children())
            n += child.get() != spawner->spawnObject.get() ? 1 : 0;
        return n;
    }
    /// Runs `seconds` in frames of 0.02 s.
    void Run(float seconds) {
        // Rounds to the nearest frame count, since a float division landing just under a whole
        // number would lose a frame if truncated.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) engine->Step(0.02f);
    }
};

TEST_F(ObjectSpawnerTest, LoopTimings) {
    struct Case {
        std::string name;
        float delay, lifetime;
        std::vector<int> copies; // at 0.5, 1.25, 2.25, 3.25 s
    };
    // In the first row copies appear at 0, 1, 2 and 3 s. At 2.25 s the one from 0 s is gone (it
    // ended at 1.5 s) and those from 1 and 2 s remain, hence 2.
    const std::vector<Case> cases = {
        {"one a second, each living 1.5 s", 1, 1.5f, {1, 2, 2, 2}},
        {"lifetime 0: they pile up", 1, 0, {1, 2, 3, 4}},
        {"a negative delay spawns nothing", -1, 1, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spawner = MakeSpawner();
        Run(0.02f);
        spawner->SpawnLoop(c.delay, c.lifetime);
        std::vector<int> seen;
        Run(0.5f);
        seen.push_back(Copies(spawner));
        // Brings the clock to 1.26 s, so the samples fall about a quarter second after each spawn
        // and a frame's shift does not change the counts.
        Run(0.76f);
        for (int i = 0; i < 3; ++i) {
            seen.push_back(Copies(spawner));
            Run(1.0f);
        }
        EXPECT_EQ(seen, c.copies);
        EXPECT_FALSE(spawner->spawnObject->activeSelf()) << "the template stays inactive";
        // The negative-delay row never makes a copy, so there is no position to check.
        if (spawner->current) {
            EXPECT_EQ(spawner->current->transform()->position(), (engine::Vector3{3, 0, 7}));
        }
        engine::DestroyImmediate(spawner->gameObject());
    }
}

TEST_F(ObjectSpawnerTest, ASecondStartReplacesTheRunningLoop) {
    auto* spawner = MakeSpawner();
    Run(0.02f);
    spawner->SpawnLoop(1, 0);
    spawner->SpawnLoop(1, 0);
    Run(3.5f);
    // The first start leaves 1 copy; the second makes 4, at 0, 1, 2 and 3 s. If the first loop had
    // kept running there would be 8.
    EXPECT_EQ(Copies(spawner), 5) << "each start makes one at once, then one a second from the last start only";
}

TEST_F(ObjectSpawnerTest, KeepAliveReplacesAGoneCopyOnly) {
    auto* spawner = MakeSpawner();
    spawner->mode = game::SpawnMode::KeepAlive;
    spawner->activeOnEnable = true;
    spawner->delayAliveSpawn = 1;
    // The component was added before its mode and delay were set, so switching the object off and
    // on starts it through enabling with the new values.
    spawner->gameObject()->SetActive(false);
    spawner->gameObject()->SetActive(true);
    Run(0.02f);
    ASSERT_TRUE(spawner->current);
    engine::GameObject* first = spawner->current.get();
    first->SetActive(false);
    Run(1.0f);
    EXPECT_EQ(spawner->current.get(), first) << "a deactivated copy is not gone";
    // Destroyed right after a check (checks at 0.3 s steps from the start).
    Run(0.2f);
    engine::DestroyImmediate(first);
    Run(0.3f);
    ASSERT_TRUE(spawner->current) << "replaced within 0.3 s";
    engine::GameObject* second = spawner->current.get();
    engine::DestroyImmediate(second);
    // The copy was replaced at about 1.5 s, so the next check comes 1.3 s later, at 2.8 s. This
    // run ends at 2.52 s, still empty, and the next one ends at 2.86 s, past the check.
    Run(1.0f);
    EXPECT_FALSE(spawner->current) << "the next check waits delayAliveSpawn + 0.3 s";
    Run(0.34f);
    EXPECT_TRUE(spawner->current);
    // Disabled before the copy is destroyed, so a check that still ran would show up as a new
    // copy.
    spawner->SetEnabled(false);
    engine::DestroyImmediate(spawner->current.get());
    Run(1.0f);
    EXPECT_FALSE(spawner->current) << "disabled: no more copies";
}

} // namespace
