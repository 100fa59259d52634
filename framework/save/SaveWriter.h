#pragma once
// The save files' writer thread. The main thread hands it a snapshot (a save's
// bytes, already written from the graph) and goes on; one thread replaces the
// files atomically, in the order asked. A snapshot for a file that is still
// waiting to be written replaces the waiting one, so the latest state always
// reaches the disk without writing each one in between.
//
// The writer thread never logs and never calls game code: each written
// snapshot's report runs on the main thread, through the main-thread queue or
// at once when Flush waits for the writes.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace game {

class SaveWriter {
public:
    /// Replaces a file with bytes; gives the failure's log line, or "" when the
    /// bytes are on the disk. Runs on the writer thread.
    using Write = std::function<std::string(const std::filesystem::path&, std::span<const std::uint8_t>)>;
    /// Told the write's failure ("" when written) and whether a file was there
    /// before; runs on the main thread.
    using Report = std::function<void(const std::string& failure, bool replaced)>;

    struct Snapshot {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
        Report report;
    };

    /// `write` defaults to engine::Files::TryWriteAtomic. With `postReports`
    /// each write posts its report to the main-thread queue; without, reports
    /// wait for DeliverReports or Flush.
    explicit SaveWriter(Write write = {}, bool postReports = false);
    /// Finishes the writes asked for (their reports are dropped) and joins the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Queues a snapshot; one waiting for the same file is dropped for it.
    void Submit(Snapshot snapshot);
    /// Waits until every snapshot asked for is written, then runs their reports
    /// on the calling thread.
    void Flush();
    /// Runs the reports of the snapshots written so far.
    void DeliverReports();
    /// Waits until every snapshot asked for is written and drops their reports
    /// (a fresh process state hears nothing of an earlier one's saves).
    void Reset();

    /// The process's writer, used by the save files.
    static SaveWriter& Shared();

private:
    struct Done {
        Report report;
        std::string failure;
        bool replaced;
    };

    void Run();
    /// The next snapshot to write, or false when the writer stops.
    bool TakeNext(Snapshot& next);
    void Finish(Snapshot& snapshot, std::string failure, bool replaced);
    void WaitIdle();

    Write write_;
    bool postReports_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Snapshot> pending_;
    std::vector<Done> done_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace game
