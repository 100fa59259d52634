// The save-file layer in a temporary data folder.
#include "framework/save/FileData.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "framework/save/DataManagerBase.h"
#include "support/EngineFixture.h"
#include "tests/engine/serial/InteropGraph.h"
#include "tests/engine/serial/StreamBuilder.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::serial::WriteObject;
using game::FileData;
namespace fs = std::filesystem;

namespace {

// Adds nothing of its own, so the test sees the behaviour of the base class.
class TestDataManager : public Base::DataManagerBase {
    ENGINE_COMPONENT(TestDataManager)
};

class FileDataTest : public testing_support::EngineTest {
protected:
    // Freezes the clock, so that time stamps in log lines and file names can be compared as exact
    // text.
    void SetUp() override {
        EngineTest::SetUp();
        // 2024-03-05 10:20:30 UTC, two hours ahead locally.
        engine::WallClock::SetUtcSource([] { return engine::DateTime::FromParts(2024, 3, 5, 10, 20, 30).Ticks(); });
        // The offset is in seconds and ignores the moment asked about: 10:20:30 UTC plus 7200 s
        // reads 12:20:30 locally.
        engine::WallClock::SetLocalOffset([](std::int64_t) { return 7200; });
    }

    // Returns bare names in sorted order, since directory iteration promises none. Comparing the
    // whole list also reveals leftover temporary files.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dataDir.path())) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Gives the scores 0 to count - 1, so the count controls the file size and the contents are
    // easy to check.
    static interop::Root WithScores(int count) {
        interop::Root r;
        for (int i = 0; i < count; ++i) r.scores.push_back(i);
        return r;
    }
};

} // namespace

TEST_F(FileDataTest, MissingFileWarnsAndCreatesNothing) {
    LogCapture log;
    // A missing file is an ordinary outcome: null and a warning, not an exception line.
    EXPECT_EQ(FileData::Load<interop::Root>("save"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[LoadData] Error save NOT found"), 1);
    EXPECT_TRUE(Files().empty());
}

TEST_F(FileDataTest, SaveLogsTheTimeStampOnlyWhenOverwriting) {
    LogCapture log;
    const std::string path = FileData::PathOf("save").string();
    FileData::Save("save", WithScores(500));
    // Needed between the saves. Writing happens on another thread, where a newer snapshot replaces
    // a waiting one of the same name, so without the flush the first save might never be written
    // or logged.
    FileData::Flush();
    FileData::Save("save", WithScores(3));
    FileData::Flush();
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "[FileData] Save Done: save\n" + path);
    // The file exists by now, so the line gains the local time; the first save had nothing to
    // overwrite.
    EXPECT_EQ(lines[1].message, "[FileData] Save Done: save 2024-03-05 12:20:30\n" + path);

    // The smaller second graph gives a smaller file, and it is what loads.
    EXPECT_LT(fs::file_size(path), 500u * 4);
    auto loaded = FileData::Load<interop::Root>("save");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->scores, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(log.Contains("[LoadData] Done: save"));
    // The name gains the extension .gd, and no temporary file stays behind.
    EXPECT_EQ(Files(), (std::vector<fs::path>{"save.gd"}));
}

TEST_F(FileDataTest, UnreadableSaveIsKeptAsideAndTheNextSaveLoads) {
    FileData::Save("save", WithScores(100));
    FileData::Flush();
    auto bytes = engine::Files::ReadBytes(FileData::PathOf("save")).value();
    // Half the file keeps a valid beginning but ends too early, which the reader reports as a
    // truncated stream.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(engine::Files::WriteAtomic(FileData::PathOf("save"), bytes));

    LogCapture log;
    EXPECT_EQ(FileData::Load<interop::Root>("save"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Exception, "[LoadData] Exception save: truncated stream"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "save.gd.unreadable-20240305-122030"), 1);
    // The failed load renamed the file, adding the local time to its name, so "save.gd" is free
    // again and the next save cannot overwrite the damaged data.
    EXPECT_EQ(Files(), (std::vector<fs::path>{"save.gd.unreadable-20240305-122030"}));
    EXPECT_EQ(engine::Files::ReadBytes(dataDir.path() / "save.gd.unreadable-20240305-122030"), bytes);

    FileData::Save("save", WithScores(2));
    FileData::Flush();
    auto loaded = FileData::Load<interop::Root>("save");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->scores.size(), 2u);
}

TEST_F(FileDataTest, CorruptSavesGiveNothingAndOneExceptionLine) {
    auto valid = WriteObject(interop::BuildSmall()).bytes;
    // Keeps the first n bytes; n must not exceed the size of valid.
    auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(valid.begin(), valid.begin() + n); };
    // Changes one byte in a copy, so valid stays intact for the other cases. The index is not
    // checked and must lie inside the stream.
    auto patched = [&](std::size_t at, std::uint8_t b) {
        auto v = valid;
        v[at] = b;
        return v;
    };
    interop::StreamBuilder missing, foreign;
    // Both streams are put together field by field: the first refers to object 9 without
    // containing it, the second names a class that may not be loaded.
    missing.Header().U8(16).I32(1).I32(1).U8(9).I32(9).End();
    foreign.Header().U8(4).I32(1).Str("System.Diagnostics.Process").I32(0).End();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"truncated", cut(valid.size() / 3), "truncated"},
        {"wrong header", patched(0, 7), "header"},
        {"out-of-range length", patched(22, 0xFF), ""},
        {"reference to a missing object", missing.bytes, "missing object 9"},
        {"class not on the allow-list", foreign.bytes, "\"System.Diagnostics.Process\" is not allowed"},
        {"wrong root type", WriteObject(interop::Wheel{}).bytes, "expected class Root, found Wheel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::Files::WriteAtomic(FileData::PathOf("save"), c.bytes));
        LogCapture log;
        EXPECT_EQ(FileData::Load<interop::Root>("save"), nullptr);
        // Exactly one exception line in total, and the next check wants the reason in that same
        // line.
        EXPECT_EQ(log.Count(LogLevel::Exception), 1);
        EXPECT_EQ(log.Count(LogLevel::Exception, c.reason), 1);
        // The clock stands still, so every damaged file would be kept aside under the same name.
        // Emptying the folder keeps the cases apart; remove_all deletes the folder as well, so it
        // has to be made again.
        fs::remove_all(dataDir.path());
        fs::create_directories(dataDir.path());
    }
}

TEST_F(FileDataTest, NamesWithAPathAreRefused) {
    // Covers a step up, a subfolder, a bare parent reference and a backslash, which some platforms
    // accept as a plain character in a file name.
    for (const char* name : {"../escape", "a/b", "..", "dir\\file"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        std::string failure;
        FileData::Save(name, WithScores(1), [&](const std::string& f) { failure = f; });
        FileData::Flush();
        EXPECT_FALSE(failure.empty());
        EXPECT_EQ(FileData::Load<interop::Root>(name), nullptr);
        FileData::Delete(name);
        // One refusal each from Save, Load and Delete.
        EXPECT_EQ(log.Count(LogLevel::Error, "[FileData] Refused file name"), 3);
    }
    EXPECT_TRUE(Files().empty());
    // The place where "../escape" would have landed, just outside the data folder.
    EXPECT_FALSE(fs::exists(dataDir.path().parent_path() / "escape.gd"));
}

TEST_F(FileDataTest, FailedSaveCallsBackAndKeepsTheOldFile) {
    FileData::Save("save", WithScores(4));
    FileData::Flush();
    auto before = engine::Files::ReadBytes(FileData::PathOf("save"));
    interop::Root unwritable; // a value no stream can hold
    unwritable.vehicles.push_back(std::make_shared<interop::Vehicle>());
    unwritable.vehicles[0]->money = {"not a number"};
    // A directory occupying the temporary file's path keeps a file from being created there. It is
    // not removed afterwards, so this case has to come last.
    auto blockTemporaryFile = [] { fs::create_directory(FileData::PathOf("save").string() + ".tmp"); };
    struct Case {
        const char* name;
        interop::Root graph;
        std::function<void()> prepare;
    };
    // The first case fails while the graph is turned into bytes, the second while the bytes are
    // written to disk.
    const std::vector<Case> cases = {{"member that cannot be written", unwritable, [] {}},
                                     {"temporary file cannot be made", WithScores(9), blockTemporaryFile}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        LogCapture log;
        std::string failure;
        FileData::Save("save", c.graph, [&](const std::string& f) { failure = f; });
        // The callback holds a reference to failure, which lives for one round only, so the report
        // has to arrive before the round ends.
        FileData::Flush();
        EXPECT_FALSE(failure.empty());
        EXPECT_EQ(log.Count(LogLevel::Exception, "[FileData] Save Exception save"), 1);
        // Byte for byte the same file, so a failed save never leaves a partial result in place of
        // the old one.
        EXPECT_EQ(engine::Files::ReadBytes(FileData::PathOf("save")), before);
    }
}

TEST_F(FileDataTest, ManagerNamesTheSaveAndResetRemovesEverything) {
    // Has to precede the manager, which takes the save name from the identifier when it is
    // created.
    engine::Application::SetIdentifier("com.test.racer");
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<TestDataManager>();
    EXPECT_EQ(Base::DataManagerBase::SAVEFILE, "com.test.racer");
    EXPECT_TRUE(manager->loadOnStart && manager->saveOnPause && manager->saveOnQuit);

    manager->Save(WithScores(3));
    FileData::Flush();
    EXPECT_TRUE(fs::exists(dataDir.path() / "com.test.racer.gd"));
    ASSERT_NE(manager->Load<interop::Root>(), nullptr);
    engine::PlayerPrefs::SetInt("isRated", 1);
    engine::PlayerPrefs::SetString("admin_mode", "x");

    // Clears the stored preferences along with the save file; neither key above has anything to do
    // with the file.
    manager->Reset();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("isRated"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("admin_mode"));
    EXPECT_FALSE(fs::exists(dataDir.path() / "com.test.racer.gd"));
    LogCapture log;
    EXPECT_EQ(manager->Load<interop::Root>(), nullptr);
    EXPECT_TRUE(log.Contains("[LoadData] Error com.test.racer NOT found"));
    // The name is static and would otherwise carry over into later tests of the same process.
    Base::DataManagerBase::SAVEFILE = "game";
}
