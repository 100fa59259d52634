#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/time/WallClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(Math, EulerRoundTripAppliesZThenXThenY) {
    struct Case { Vector3 euler; };
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 0, 90}, Vector3{0, 270, 0}, Vector3{45, 135, 225}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
        EXPECT_LT(Quaternion::Angle(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0.0f); EXPECT_LT(back.x, 360.0f);
        EXPECT_GE(back.y, 0.0f); EXPECT_LT(back.y, 360.0f);
    }
    // Yaw of 90 turns forward into right (left-handed, Y up).
    Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
    EXPECT_NEAR(f.z, 0.0f, 1e-5f);
    // Order: Z first, then X, then Y.
    Quaternion q = Quaternion::Euler(30, 40, 50);
    Quaternion manual = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(50, Vector3::forward());
    EXPECT_LT(Quaternion::Angle(q, manual), 1e-3f);
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    EXPECT_NEAR(look.eulerAngles().y, 45.0f, 1e-3f);
}

TEST(Math, SaturatingToIntAndRounding) {
    EXPECT_EQ(Mathf::SaturatingToInt(std::nan("")), 0);
    EXPECT_EQ(Mathf::SaturatingToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::SaturatingToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    // Values no int can hold saturate as well (volatile: no compile-time folding).
    volatile float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e20f;
    for (int (*round)(float) : {&Mathf::RoundToInt, &Mathf::FloorToInt, &Mathf::CeilToInt}) {
        EXPECT_EQ(round(nan), 0);
        EXPECT_EQ(round(huge), std::numeric_limits<int>::max());
        EXPECT_EQ(round(-huge), std::numeric_limits<int>::min());
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 100));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), a[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float v = Random::Range(1.0f, 2.0f);
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 2.0f);
    }
}

TEST(DateTime, TicksMatchTheCalendar) {
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    DateTime d = DateTime::FromParts(2024, 2, 29, 13, 45, 7, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 7);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 13:45:07.250");
    EXPECT_EQ(DateTime::FromParts(2001, 1, 1).DayOfWeek(), 1);  // a Monday
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
    WallClock::SetUtcSource([] { return DateTime::FromParts(2030, 6, 1, 12).Ticks(); });
    WallClock::SetLocalOffset([](std::int64_t) { return 3600; });
    EXPECT_EQ(DateTime::Now().Hour(), 13);
    WallClock::SetUtcSource(nullptr);
    WallClock::SetLocalOffset(nullptr);
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(dir.path());
        PlayerPrefs::Reload();
    }
    void TearDown() override { PlayerPrefs::Reload(); }
    testing_support::TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveARestartOfTheStore) {
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ann");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);  // wrong type reads as default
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
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 3), 3);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "prefs.json"), 1);
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    int asideFiles = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) ++asideFiles;
    }
    EXPECT_EQ(asideFiles, 1);
}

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

TEST_F(PrefsTest, NumbersThatDoNotFitTheirTypeMakeTheStoreCorrupt) {
    for (const char* text : {R"({"ints": {"coins": 1e20}})", R"({"ints": {"coins": 4294967296}})",
                             R"({"ints": {"coins": 2.5}})", R"({"floats": {"coins": 1e300}})"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteAtomic(PlayerPrefs::FilePath(), std::string_view(text)));
        PlayerPrefs::Reload();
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
    EXPECT_FALSE(Resources::Load("../etc/passwd"));
    auto all = Resources::LoadAll("Datas");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].first, "Datas/Good");
    Resources::SetAssetsRoot({});
}

TEST(Files, PlainFileNames) {
    EXPECT_TRUE(Files::IsPlainFileName("com.racer.game.gd"));
    for (const char* bad : {"", ".", "..", "a/b", "..\\x", "../x", "a\\b"}) {
        EXPECT_FALSE(Files::IsPlainFileName(bad)) << bad;
    }
}
