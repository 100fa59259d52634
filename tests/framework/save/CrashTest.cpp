// A child process saves in a loop and is killed at random moments; after each
// kill the save loads and holds either the graph before or the one being saved.
#include "engine/base/Log.h"
#include "framework/save/FileData.h"
#include "support/EngineFixture.h"
#include "tests/engine/serial/InteropSchema.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace {

/// Generation g is stored as the first score; the graph's size varies with g
/// so that saves alternate between longer and shorter files.
interop::Root Generation(std::int32_t g) {
    interop::Root r;
    r.scores.assign(static_cast<std::size_t>(1 + (g % 4) * 700), g);
    for (int i = 0; i < g % 3; ++i) r.vehicles.push_back(std::make_shared<interop::Vehicle>());
    return r;
}

[[noreturn]] void SaveForever(std::int32_t from, int reportFd) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    for (std::int32_t g = from;; ++g) {
        game::FileData::Save("save", Generation(g));
        game::FileData::Flush();
        [[maybe_unused]] auto n = ::write(reportFd, &g, sizeof g);
    }
}

class CrashTest : public testing_support::EngineTest {};

} // namespace

TEST_F(CrashTest, KilledSavesLeaveThePreviousOrTheNewGraph) {
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    std::int32_t stored = -1; // no save yet
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveForever(stored + 1, report[1]);
        }
        ::close(report[1]);
        // The kill comes at a random moment of the save loop: its time is what is random.
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::int32_t done = stored, g;
        while (::read(report[0], &g, sizeof g) == sizeof g) done = g;
        ::close(report[0]);

        engine::LogCapture log;
        auto loaded = game::FileData::Load<interop::Root>("save");
        if (done < 0) {
            // Killed before the first save finished: no file, or the whole first one.
            if (!loaded) {
                EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
                continue;
            }
        }
        ASSERT_NE(loaded, nullptr) << "after the save of generation " << done;
        ASSERT_FALSE(loaded->scores.empty());
        std::int32_t found = loaded->scores[0];
        EXPECT_TRUE(found == done || found == done + 1) << "found " << found << " after " << done;
        EXPECT_EQ(loaded->scores.size(), Generation(found).scores.size());
        stored = found;
    }
}
