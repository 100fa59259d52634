/*
 * Checks that broken JSON under the assets root yields an empty result and one logged error per
 * file, with no exception.
 */
#include "engine/io/Resources.h"

#include "engine/base/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ResourcesTest, MalformedResourcesAreLoggedNotThrown) {
    testing_support::TempDir assets;
    // The root is static and outlives the test, so the old one is put back at the end.
    const auto original = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(assets.path());
    std::filesystem::create_directories(assets.path() / "Resources");
    // Cut off after the colon, a syntax error; the next file is well formed but holds a number out
    // of range.
    std::ofstream(assets.path() / "Resources" / "Syntax.json") << "{\"a\": ";
    std::ofstream(assets.path() / "Resources" / "Huge.json") << "{\"a\": 1e999}";
    engine::LogCapture log;
    EXPECT_FALSE(engine::Resources::Load("Syntax"));
    EXPECT_FALSE(engine::Resources::Load("Huge")) << "a number beyond a double";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "malformed resource"), 2);
    engine::Resources::SetAssetsRoot(original);
}

} // namespace
