/*
 * Queues a callback with its result on the main thread; empty callbacks are dropped.
 */
#include "engine/sdk/Task.h"

#include "engine/io/MainThread.h"

namespace engine {

void PostTaskResult(TaskCallback done, TaskResult result) {
    if (!done) return;
    MainThread::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

} // namespace engine
