// The save writer thread: a gated write function holds the writer on its first
// snapshot, so what waits behind it is decided by the test, not by timing.
#include "framework/save/SaveWriter.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using game::SaveWriter;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// A write that records what it was given; the first one waits for Open().
class GatedWrite {
public:
    SaveWriter::Write Function() {
        return [this](const fs::path& path, std::span<const std::uint8_t> bytes) {
            bool first = false;
            {
                std::lock_guard lock(mutex_);
                first = written_.empty();
                written_.push_back(path.string() + "=" + std::string(bytes.begin(), bytes.end()));
            }
            if (first) {
                started_.set_value();
                gate_.get_future().wait();
            }
            return path.filename() == "fails" ? std::string("disk full") : std::string();
        };
    }
    void WaitStarted() { started_.get_future().wait(); }
    void Open() { gate_.set_value(); }
    std::vector<std::string> Written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> written_;
    std::promise<void> started_;
    std::promise<void> gate_;
};

struct Reports {
    std::vector<std::string> lines;
    SaveWriter::Report For(std::string name) {
        return [this, name](const std::string& failure, bool) {
            lines.push_back(name + (failure.empty() ? " written" : " failed: " + failure) +
                            (std::this_thread::get_id() == mainThread ? "" : " off the main thread"));
        };
    }
    std::thread::id mainThread = std::this_thread::get_id();
};

class SaveWriterTest : public testing::Test {
protected:
    GatedWrite write;
    Reports reports;
    SaveWriter writer{write.Function()};
};

TEST_F(SaveWriterTest, ALaterSnapshotReplacesTheWaitingOneAndTheLatestReachesTheFile) {
    writer.Submit({"save", Bytes("A"), reports.For("A")});
    write.WaitStarted();
    writer.Submit({"save", Bytes("B"), reports.For("B")});
    writer.Submit({"other", Bytes("X"), reports.For("X")});
    writer.Submit({"save", Bytes("C"), reports.For("C")});
    EXPECT_TRUE(reports.lines.empty()) << "reports wait for the main thread";
    write.Open();
    writer.Flush();
    // B never reaches the disk; the other file keeps its place in the order.
    EXPECT_EQ(write.Written(), (std::vector<std::string>{"save=A", "save=C", "other=X"}));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"A written", "C written", "X written"}));
}

TEST_F(SaveWriterTest, FlushWaitsForTheWriteInFlight) {
    writer.Submit({"save", Bytes("A"), reports.For("A")});
    write.WaitStarted();
    // The write is held until another thread lets it go; Flush returns only
    // after it ended, with its report delivered here.
    std::thread releaser([&] { write.Open(); });
    writer.Flush();
    releaser.join();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"A written"}));
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedOnTheThreadThatDeliversAndTheNextStillWrites) {
    writer.Submit({"fails", Bytes("A"), reports.For("A")});
    write.WaitStarted();
    writer.Submit({"save", Bytes("B"), reports.For("B")});
    write.Open();
    writer.Flush();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"A failed: disk full", "B written"}));
    writer.DeliverReports();
    EXPECT_EQ(reports.lines.size(), 2u) << "each report runs once";
}

TEST_F(SaveWriterTest, ResetWaitsForTheWritesAndDropsTheirReports) {
    writer.Submit({"save", Bytes("A"), reports.For("A")});
    write.WaitStarted();
    writer.Submit({"save", Bytes("B"), reports.For("B")});
    std::thread releaser([&] { write.Open(); });
    writer.Reset();
    releaser.join();
    EXPECT_EQ(write.Written(), (std::vector<std::string>{"save=A", "save=B"}));
    writer.Flush();
    EXPECT_TRUE(reports.lines.empty());
}

} // namespace
