// Stored preferences, resources and file names.
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

// Gives each test its own empty store. The path has to be set before Reload, so that the next read
// goes to the temporary directory.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(dir.path());
        PlayerPrefs::Reload();
    }
    // Drops the values in memory while the directory still exists; the member dir is destroyed
    // only after TearDown.
    void TearDown() override { PlayerPrefs::Reload(); }
    testing_support::TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveARestartOfTheStore) {
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ann");
    // Stands for a restart. No save is asked for in between, so the values must have reached the
    // file without one.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7); // wrong type reads as default
    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PrefsTest, CorruptStoreIsSetAsideAndTheGameGoesOn) {
    ASSERT_TRUE(Files::WriteAtomic(PlayerPrefs::FilePath(), std::string_view("{ not json")));
    PlayerPrefs::Reload();
    // Opened after Reload and still sees the warning: the file is read at the first access, not by
    // Reload itself.
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 3), 3);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "prefs.json"), 1);
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    int asideFiles = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) {
        // rfind with position 0 tests for a prefix. One file is expected, since the store written
        // after the failure is valid and is not set aside.
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) ++asideFiles;
    }
    EXPECT_EQ(asideFiles, 1);
}

// JSON has no way to write NaN or infinity, so one such value in the file could cost the player
// the whole store. The setter refuses it with a warning and the other keys survive.
TEST_F(PrefsTest, NonFiniteFloatsAreRefusedSoTheStoreStaysReadable) {
    PlayerPrefs::SetInt("coins", 12);
    LogCapture capture;
    PlayerPrefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "volume"), 1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("speed"));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "prefs.json"), 0);
}

// 4294967296 is 2^32 and would wrap to 0 in 32 bits, 2.5 would lose its fraction, and 1e300 is
// beyond a float. The store counts as corrupt rather than giving a changed number.
TEST_F(PrefsTest, NumbersThatDoNotFitTheirTypeMakeTheStoreCorrupt) {
    for (const char* text : {R"({"ints": {"coins": 1e20}})", R"({"ints": {"coins": 4294967296}})",
                             R"({"ints": {"coins": 2.5}})", R"({"floats": {"coins": 1e300}})"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteAtomic(PlayerPrefs::FilePath(), std::string_view(text)));
        PlayerPrefs::Reload();
        // A fresh capture per row, so each text has to produce its own single warning naming the
        // key.
        LogCapture capture;
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_EQ(capture.Count(LogLevel::Warning, "'coins'"), 1);
    }
}

TEST(Resources, MissingAndMalformedAssetsLogTheirPath) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Resources" / "Datas");
    Files::WriteAtomic(dir.path() / "Resources" / "Datas" / "Good.json", std::string_view("{\"a\": 1}"));
    Files::WriteAtomic(dir.path() / "Resources" / "Datas" / "Bad.json", std::string_view("{\"a\": }"));
    Resources::SetAssetsRoot(dir.path());
    LogCapture capture;
    EXPECT_EQ(Resources::Load("Datas/Good")->at("a"), 1);
    EXPECT_FALSE(Resources::Load("Datas/Missing"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "Datas/Missing"), 1);
    EXPECT_FALSE(Resources::Load("Datas/Bad"));
    EXPECT_EQ(capture.Count(LogLevel::Error, "at byte"), 1);
    // A path that climbs out of Resources gives nothing, like a missing one.
    EXPECT_FALSE(Resources::Load("../etc/passwd"));
    // One malformed file does not spoil the folder: it is left out, and the rest come back under
    // the names Load takes, without the extension.
    auto all = Resources::LoadAll("Datas");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "Datas/Good");
    // The root is static and would otherwise go on pointing at this test's temporary directory.
    Resources::SetAssetsRoot({});
}

// Dots inside a name are fine, but a name made only of "." or ".." is not. The backslash is
// refused like the slash, whatever the platform's own separator.
TEST(Files, PlainFileNames) {
    EXPECT_TRUE(Files::IsPlainFileName("com.racer.game.gd"));
    for (const char* bad : {"", ".", "..", "a/b", "..\\x", "../x", "a\\b"}) {
        EXPECT_FALSE(Files::IsPlainFileName(bad)) << bad;
    }
}
