/*
 * Keeps one process-wide clock record that the frame loop advances and the static getters read.
 * BeginFrame adds the frame's delta to the running totals and returns how many fixed steps are
 * due; the caller then brackets each step with BeginFixedStep and EndFixedStep, and closes the
 * frame with EndFrame. Nothing here locks, so concurrent calls from several threads would race.
 */
#include "engine/time/Time.h"

#include "engine/base/ProcessState.h"

#include <algorithm>

namespace engine {
namespace {

struct ClockState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

ClockState g_clock;

} // namespace

float Time::deltaTime() { return g_clock.inFixedStep ? g_clock.fixedDeltaTime : g_clock.deltaTime; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(g_clock.inFixedStep ? g_clock.fixedTime : g_clock.time); }
float Time::unscaledTime() { return static_cast<float>(g_clock.unscaledTime); }
float Time::fixedTime() { return static_cast<float>(g_clock.fixedTime); }
float Time::fixedDeltaTime() { return g_clock.fixedDeltaTime; }
// The lower bound keeps the step positive; with a step of 0 the loop in BeginFrame would never
// end.
void Time::SetFixedDeltaTime(float seconds) { g_clock.fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::maximumDeltaTime() { return g_clock.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { g_clock.maximumDeltaTime = std::max(0.0001f, seconds); }
float Time::timeScale() { return g_clock.timeScale; }
void Time::SetTimeScale(float scale) { g_clock.timeScale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return g_clock.frameCount; }
int Time::targetFrameRate() { return g_clock.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { g_clock.targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return g_clock.inFixedStep; }

void TimeDriver::Reset() { g_clock = ClockState{}; }

int TimeDriver::BeginFrame(float unscaledDelta) {
    // A NaN delta also becomes 0, because max returns its first argument when the comparison is
    // false.
    unscaledDelta = std::max(0.0f, unscaledDelta);
    g_clock.unscaledDeltaTime = unscaledDelta;
    g_clock.unscaledTime += unscaledDelta;
    // The cap applies after scaling and limits the catch-up steps after a long stall, while
    // unscaledTime still receives the full delta.
    float scaled = std::min(unscaledDelta * g_clock.timeScale, g_clock.maximumDeltaTime);
    g_clock.deltaTime = scaled;
    g_clock.time += scaled;
    // The remainder carries over: with a 0.02 step, a 0.05 s frame gives two steps and leaves 0.01
    // for the next frame.
    g_clock.fixedAccumulator += scaled;
    int steps = 0;
    // A small tolerance keeps 1/60 s frames from drifting past a step boundary.
    while (g_clock.fixedAccumulator + 1e-9 >= g_clock.fixedDeltaTime) {
        g_clock.fixedAccumulator -= g_clock.fixedDeltaTime;
        ++steps;
    }
    // The tolerance can let the last subtraction go slightly below zero.
    if (g_clock.fixedAccumulator < 0) g_clock.fixedAccumulator = 0;
    return steps;
}

void TimeDriver::BeginFixedStep() {
    g_clock.fixedTime += g_clock.fixedDeltaTime;
    g_clock.inFixedStep = true;
}

void TimeDriver::EndFixedStep() { g_clock.inFixedStep = false; }

void TimeDriver::EndFrame() { ++g_clock.frameCount; }

namespace {
const ProcessState::Registrar kTimeDriverReset{"engine::TimeDriver", &TimeDriver::Reset};
} // namespace

} // namespace engine
