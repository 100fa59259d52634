/*
 * A snapshot moves from pending_ to the writer thread, and its report then goes to done_ until
 * DeliverReports runs it. One mutex guards both lists and the two flags; wake_ signals new work or
 * stopping, and idle_ signals a finished write. File access and reports happen outside the lock,
 * so Submit does not wait for the disk.
 */
#include "framework/save/SaveWriter.h"

#include "engine/base/ProcessState.h"
#include "engine/io/Files.h"
#include "engine/io/MainThread.h"

#include <algorithm>
#include <system_error>

namespace game {

// The thread starts in the last initializer. Since thread_ is declared last, the mutex, conditions
// and lists that Run uses already exist.
SaveWriter::SaveWriter(Write write, bool postReports)
    : write_(write ? std::move(write) : Write(&engine::Files::TryWriteAtomic)), postReports_(postReports),
      thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveWriter::Submit(Snapshot snapshot) {
    {
        std::lock_guard lock(mutex_);
        // A replaced snapshot loses its bytes and its report, but its place in the queue is kept:
        // with A and B waiting, a new A is still written before B. A snapshot already being
        // written is no longer in the list, so a newer one for that file is queued normally.
        auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Snapshot& waiting) { return waiting.path == snapshot.path; });
        if (same != pending_.end()) {
            *same = std::move(snapshot);
        } else {
            pending_.push_back(std::move(snapshot));
        }
    }
    wake_.notify_one();
}

void SaveWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    // Both conditions are needed, because the queue is already empty while the last snapshot is
    // being written.
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void SaveWriter::Flush() {
    WaitIdle();
    DeliverReports();
}

void SaveWriter::Reset() {
    WaitIdle();
    std::lock_guard lock(mutex_);
    done_.clear();
}

void SaveWriter::DeliverReports() {
    std::vector<Done> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets reports run without the lock, so a report may itself call
        // Submit. It also means a posted delivery that follows a Flush finds nothing to run twice.
        ready.swap(done_);
    }
    for (auto& done : ready) {
        if (done.report) done.report(done.failure, done.replaced);
    }
}

SaveWriter& SaveWriter::Shared() {
    static SaveWriter writer({}, true);
    static const bool registered = [] {
        // A fresh process state starts with no write in flight and no report left over.
        engine::ProcessState::Register("SaveWriter", [] { writer.Reset(); });
        return true;
    }();
    (void)registered;
    return writer;
}

void SaveWriter::Run() {
    Snapshot next;
    while (TakeNext(next)) {
        std::error_code ec;
        // Must be asked before the write, since afterwards a new file and a replaced one look
        // alike.
        bool replaced = std::filesystem::exists(next.path, ec);
        std::string failure = write_(next.path, next.bytes);
        Finish(next, std::move(failure), replaced);
    }
}

bool SaveWriter::TakeNext(Snapshot& next) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    // Empty after the wait means stopping; snapshots still queued at that point are written first.
    if (pending_.empty()) return false;
    next = std::move(pending_.front());
    pending_.pop_front();
    // Set under the same lock as the removal, so WaitIdle cannot see an empty queue and no write
    // while a snapshot is in hand.
    writing_ = true;
    return true;
}

void SaveWriter::Finish(Snapshot& snapshot, std::string failure, bool replaced) {
    {
        std::lock_guard lock(mutex_);
        // The report is stored before writing_ is cleared, so Flush and Reset find it once
        // WaitIdle returns.
        done_.push_back({std::move(snapshot.report), std::move(failure), replaced});
        snapshot.bytes = {};
        writing_ = false;
    }
    idle_.notify_all();
    if (postReports_) engine::MainThread::Post([this] { DeliverReports(); });
}

} // namespace game
