/*
 * Holds posted functions in a mutex-guarded queue, which the drain takes over whole and runs in
 * order on the calling thread.
 */
#include "engine/io/MainThread.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
// Static initialisation runs on the thread that starts the process.
const std::thread::id g_mainThread = std::this_thread::get_id();
} // namespace

void MainThread::Post(std::function<void()> work) {
    // An empty function would throw when called, so it is dropped here.
    if (!work) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        // The lock covers only the swap. Work runs unlocked, so it may call Post or Clear without
        // deadlock; Clear then leaves the current batch alone.
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    int n = 0;
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("[MainThread] queued work failed: ") + e.what());
        }
        // Items that failed with a logged exception count too.
        ++n;
    }
    return n;
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

namespace {
const ProcessState::Registrar kMainThreadReset{"engine::MainThread", &MainThread::Clear};
} // namespace

} // namespace engine
