/*
 * Checks that IsMainThread tells the thread running the tests from a spawned one.
 */
#include "engine/io/MainThread.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MainThreadTest, OnlyTheProcessThreadIsTheMainThread) {
    EXPECT_TRUE(engine::MainThread::IsMainThread());
    // Starts as true, so the check fails unless the worker really wrote its answer.
    bool onWorker = true;
    std::thread worker([&] { onWorker = engine::MainThread::IsMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

} // namespace
