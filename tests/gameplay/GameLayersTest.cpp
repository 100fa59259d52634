/*
 * Applies the game's layer table to the engine and checks by name which pairs of layers collide,
 * then applies a second table to show that it replaces the first. The table is static state of
 * PhysicsLayers, so the first test also relies on the fixture starting without game layers.
 */
#include "gameplay/GameLayers.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using engine::PhysicsLayers;

namespace {
class GameLayersTest : public testing_support::EngineTest {};
} // namespace

TEST_F(GameLayersTest, TheGamesMatrixLetsRecoveringCarsAndEffectsThrough) {
    EXPECT_EQ(PhysicsLayers::NameToLayer("Player"), -1) << "the engine alone names no game layer";
    game::ConfigureGameLayers();
    struct Case {
        const char* a;
        const char* b;
        bool touch;
    };
    // A recovering car passes through other cars and traffic but must keep the road, or it would
    // fall through the track. Effects ignore cars and each other.
    const Case cases[] = {
        {"Player", "Player", true},
        {"Player", "UnContactPlayer", false},
        {"UnContactPlayer", "UnContactPlayer", false},
        {"UnContactPlayer", "Traffic", false},
        {"UnContactPlayer", "Road", true},
        {"Player", "Traffic", true},
        {"Effect", "Player", false},
        {"Effect", "Effect", false},
        {"Effect", "Default", true},
        {"Effect", "Road", true},
        {"Effect", "Obstacle", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(PhysicsLayers::Collides(PhysicsLayers::NameToLayer(c.a), PhysicsLayers::NameToLayer(c.b)), c.touch);
    }
    EXPECT_EQ(PhysicsLayers::NameToLayer("UnContactPlayer"), game::GameLayers::UnContactPlayer);
}

TEST_F(GameLayersTest, ConfiguringStartsFromTheBuiltInLayersAndSkipsWhatItCannotApply) {
    game::ConfigureGameLayers();
    engine::LogCapture log;
    PhysicsLayers::Table table;
    // Three entries are refused with one error each: the name for built-in layer 0, layer 40, and
    // the pair with 99. The valid entries beside them still apply.
    table.names = {{0, "Ground"}, {40, "Far"}, {20, "Props"}};
    table.ignored = {{20, 20}, {20, 99}};
    PhysicsLayers::Configure(table);
    EXPECT_EQ(PhysicsLayers::LayerToName(0), "Default");
    EXPECT_EQ(PhysicsLayers::NameToLayer("Player"), -1) << "the previous table is gone";
    EXPECT_EQ(PhysicsLayers::NameToLayer("Props"), 20);
    EXPECT_FALSE(PhysicsLayers::Collides(20, 20));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[PhysicsLayers]"), 3);
}
