#pragma once
#include "engine/base/ProcessState.h"
#include "engine/io/Application.h"
#include "engine/io/MainThread.h"
#include "engine/sdk/Services.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

/// A fresh data folder, clock and main-thread queue for each test.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Application::SetPersistentDataPath(dir.path());
    }
    void TearDown() override { engine::ProcessState::ResetAll(); }
    /// Runs `count` frames of `seconds` each, draining the main-thread queue.
    static void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine::TimeDriver::BeginFrame(seconds);
            engine::MainThread::Drain();
            engine::TimeDriver::EndFrame();
        }
    }

    testing_support::TempDir dir;
};
