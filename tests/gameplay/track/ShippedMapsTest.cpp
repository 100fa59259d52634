/*
 * Loads the maps and the object templates through the engine's resources, builds them with the
 * game's layers and prefabs registered, and fails on a log line of warning level or above. One
 * test builds each map by its path; the other places the presets in a made-up track and builds
 * them together.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "gameplay/GameLayers.h"
#include "gameplay/track/LevelObject.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackObjectBuilder.h"
#include "scenes/prefabs/Prefabs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ShippedMapsTest = testing_support::EngineTest;

// Every map the game ships builds with every placed object and no warning, so
// that an author sees a misspelt type, template, setting or binding at once.
TEST_F(ShippedMapsTest, EveryMapBuildsWithoutAWarning) {
    game::ConfigureGameLayers();
    game::RegisterPrefabs();
    engine::LogCapture loading;
    const auto maps = engine::Resources::LoadAll("Maps");
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(loading.Count(engine::LogLevel::Warning) + loading.Count(engine::LogLevel::Error), 0);
    for (const auto& [path, json] : maps) {
        SCOPED_TRACE(path);
        // A new capture for each map ties its lines to the path in the trace. The outer capture
        // has already been read, so it counts loading alone.
        engine::LogCapture log;
        engine::GameObject* level = game::BuildLevelObject(path);
        ASSERT_NE(level, nullptr);
        for (const auto& line : log.Lines()) {
            // Comparing levels as numbers relies on the enum rising with severity.
            EXPECT_LT(static_cast<int>(line.level), static_cast<int>(engine::LogLevel::Warning)) << line.message;
        }
        Step();
        engine::DestroyImmediate(level);
    }
}

// Each preset builds on its own without a warning.
TEST_F(ShippedMapsTest, EveryTemplateBuildsWithoutAWarning) {
    game::ConfigureGameLayers();
    game::RegisterPrefabs();
    const auto templates = engine::Resources::Load(game::TrackObjectBuilder::kTemplatesPath);
    ASSERT_TRUE(templates && templates->is_object());
    engine::TrackData data;
    data.name = "templates";
    for (const auto& [name, preset] : templates->items()) {
        // The entry has only a template and a position, so the object's type has to come from the
        // preset.
        data.objects.push_back({name, {{"template", name}, {"position", {0, 0, 0}}}});
    }
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Templates");
    engine::GameObject* objects = game::TrackObjectBuilder::Build(*root, data);
    for (const auto& line : log.Lines()) {
        EXPECT_LT(static_cast<int>(line.level), static_cast<int>(engine::LogLevel::Warning)) << line.message;
    }
    // A skipped entry leaves no child, so a preset that fails to build also shows as a lower
    // count.
    EXPECT_EQ(objects->transform()->childCount(), static_cast<int>(templates->size()));
    Step();
}

} // namespace
