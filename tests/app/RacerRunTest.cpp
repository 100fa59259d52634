// Whole runs of racer from boot on fresh data folders, through the menus and
// the level list: the first level of each mode played to its end, the save
// read back matching what the progress lines reported, a second run going on
// from it, every shipped level finished, and the same seed giving the same run.
#include "data/managers/GameData.h"
#include "data/managers/SaveSchema.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/io/Application.h"
#include "framework/save/FileData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RacerOutput {
    int status = -1;
    std::vector<std::string> lines;
};

RacerOutput Racer(const std::string& args) {
    RacerOutput run;
    const std::string command = std::string(RACER_PROGRAM) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) run.lines.push_back(line);
    return run;
}

/// One progress line, read back.
struct Level {
    std::string id, mode, end;
    int rank = 0, reward = 0, cash = 0, token = 0;
    float levelPoint = 0;
};

std::vector<Level> Levels(const RacerOutput& run) {
    static const std::regex line(
        R"(^level \d+ (\S+) (\w+): (Complete|GameOver|failed to load)(, place \d+)?(, score -?[\d.]+)?, rank (\d), )"
        R"(reward ([+-]\d+) Cash( [+-]\d+ Token)?, then Cash (-?\d+), Token (-?\d+), level point ([-\d.e]+); )"
        R"([\d.]+ s simulated, [\d.]+ s wall$)");
    std::vector<Level> levels;
    for (const std::string& text : run.lines) {
        std::smatch m;
        if (text.rfind("level ", 0) != 0) continue;
        EXPECT_TRUE(std::regex_match(text, m, line)) << text;
        if (m.empty()) continue;
        levels.push_back({m[1], m[2], m[3], std::stoi(m[6]), std::stoi(m[7]), std::stoi(m[9]), std::stoi(m[10]),
                          std::stof(m[11])});
    }
    return levels;
}

/// The levels the summary says were picked in the level list, -1 without a summary.
int Picks(const RacerOutput& run) {
    static const std::regex summary(R"(^racer: \d+ levels played \(.*; (\d+) picked in the level list\))");
    for (const std::string& text : run.lines) {
        std::smatch m;
        if (std::regex_search(text, m, summary)) return std::stoi(m[1]);
    }
    return -1;
}

std::string DataDirArg(const testing_support::TempDir& dir) { return "--data-dir " + dir.path().string(); }

std::shared_ptr<game::GameData> Saved(const testing_support::TempDir& dir) {
    engine::Application::SetPersistentDataPath(dir.path());
    // The save is named after the package identifier, as the game's data manager names it.
    return game::FileData::Load<game::GameData>(engine::Application::identifier());
}

/// The saved levels in list order.
std::vector<std::shared_ptr<game::StageLevelData>> SavedLevels(const game::GameData& saved) {
    std::vector<std::shared_ptr<game::StageLevelData>> levels;
    for (const auto& stage : saved.stageDatas) {
        for (const auto& level : stage->saveLevels) levels.push_back(level);
    }
    return levels;
}

constexpr const char* kFirstTimeLevel = "track_1_1";

// A new player's first-time race starts at once (the game does not count it:
// its level stays unfinished); every later level is picked in the level list.
TEST(RacerRunTest, PlaysTheFirstLevelOfEachModeThroughTheMenusAndTheNextRunGoesOn) {
    testing_support::TempDir data;
    const RacerOutput first = Racer("--levels 7 --seed 3 " + DataDirArg(data));
    ASSERT_EQ(first.status, 0) << (first.lines.empty() ? "" : first.lines.back());
    const std::vector<Level> levels = Levels(first);
    ASSERT_EQ(levels.size(), 7u);
    EXPECT_EQ(Picks(first), 6) << "every level after the first-time race";
    EXPECT_EQ(levels[0].id, kFirstTimeLevel);
    EXPECT_EQ(levels[0].rank, 0) << "the first-time race is not counted";
    std::set<std::string> ids, modes;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        ids.insert(levels[i].id);
        modes.insert(levels[i].mode);
    }
    for (const Level& level : levels) EXPECT_NE(level.end, "failed to load") << level.id;
    EXPECT_EQ(ids.size(), 6u) << "six different levels picked";
    EXPECT_EQ(modes.size(), 6u) << "the first levels cover every mode";

    const auto saved = Saved(data);
    ASSERT_NE(saved, nullptr);
    const Level& last = levels.back();
    EXPECT_EQ(saved->userData->totalSoftCurrency(), last.cash);
    EXPECT_EQ(saved->userData->totalHardCurrency(), last.token);
    EXPECT_FLOAT_EQ(saved->userData->levelPoint(), last.levelPoint);
    std::map<std::string, int> ranks;
    for (const Level& level : levels) ranks[level.id] = level.rank;
    const auto savedLevels = SavedLevels(*saved);
    for (const auto& level : savedLevels) {
        if (ranks.contains(level->id)) {
            EXPECT_EQ(level->currentRank(), ranks[level->id]) << level->id;
        }
    }
    const auto unfinished = std::find_if(savedLevels.begin(), savedLevels.end(),
                                         [](const auto& level) { return level->currentRank() == 0; });
    ASSERT_NE(unfinished, savedLevels.end());

    const RacerOutput second = Racer("--levels 1 --seed 4 " + DataDirArg(data));
    ASSERT_EQ(second.status, 0);
    const std::vector<Level> more = Levels(second);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(Picks(second), 1) << "a returning player starts in the menu";
    EXPECT_EQ(more[0].cash - more[0].reward, last.cash) << "the second run starts from the saved profile";
    EXPECT_EQ(more[0].id, (*unfinished)->id) << "it plays the first level not yet finished";
    EXPECT_NE(more[0].id, kFirstTimeLevel);
}

TEST(RacerRunTest, PlaysEveryShippedLevelToItsEnd) {
    testing_support::TempDir data;
    const RacerOutput run = Racer("--levels 26 --seed 5 " + DataDirArg(data));
    ASSERT_EQ(run.status, 0) << (run.lines.empty() ? "" : run.lines.back());
    const std::vector<Level> levels = Levels(run);
    ASSERT_EQ(levels.size(), 26u);
    std::set<std::string> ids;
    for (const Level& level : levels) {
        EXPECT_NE(level.end, "failed to load") << level.id;
        ids.insert(level.id);
    }
    // The first-time race and a lost level are played again.
    EXPECT_EQ(ids.size(), 24u) << "every level";
    const auto saved = Saved(data);
    ASSERT_NE(saved, nullptr);
    for (const auto& level : SavedLevels(*saved)) EXPECT_GT(level->currentRank(), 0) << level->id << " finished";
}

/// The run's lines with the wall-clock figures taken out.
std::vector<std::string> WithoutWallClock(const RacerOutput& run) {
    static const std::regex wall(R"([\d.]+ s wall|\([\d.]+ simulated s per wall s\)|data folder \S+)");
    std::vector<std::string> lines;
    for (const std::string& line : run.lines) lines.push_back(std::regex_replace(line, wall, "-"));
    return lines;
}

std::string SaveBytes(const testing_support::TempDir& dir) {
    std::ifstream file(dir.path() / (engine::Application::identifier() + ".gd"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(RacerRunTest, TheSameSeedPlaysTheSameRun) {
    testing_support::TempDir a, b;
    const RacerOutput one = Racer("--levels 5 --seed 7 " + DataDirArg(a));
    const RacerOutput two = Racer("--levels 5 --seed 7 " + DataDirArg(b));
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    EXPECT_EQ(Levels(one).size(), 5u);
    EXPECT_EQ(WithoutWallClock(one), WithoutWallClock(two));
    // The save holds no wall-clock time today, so the two saves are the same bytes.
    EXPECT_EQ(SaveBytes(a), SaveBytes(b));
}

} // namespace
