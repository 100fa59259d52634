#include "engine/io/MainThread.h"
#include "engine/base/ProcessState.h"

#include "engine/base/Log.h"

#include <deque>
#include <exception>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
} // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

int MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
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
        ++n;
    }
    return n;
}

void MainThread::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

namespace {
const ProcessState::Registrar kMainThreadReset{"engine::MainThread", &MainThread::Clear};
} // namespace

} // namespace engine
