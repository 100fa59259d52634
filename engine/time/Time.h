#pragma once
// The one simulated clock. The engine advances it once a frame; everything in
// game logic reads time from here. Times in seconds.
#include <cstdint>

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame (0 while the time scale is 0).
    static float deltaTime();
    /// Seconds of the current frame, unaffected by the time scale.
    static float unscaledDeltaTime();
    /// Scaled seconds since the clock started.
    static float time();
    /// Unscaled seconds since the clock started.
    static float unscaledTime();
    /// Alias of unscaledTime: wall-independent in headless runs.
    static float realtimeSinceStartup() { return unscaledTime(); }
    /// Scaled time at the last fixed step.
    static float fixedTime();
    /// Fixed step length in scaled seconds (default 0.02).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Largest scaled delta a frame may advance (default 1/3 s).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// 0 pauses scaled time and fixed steps. Negative values clamp to 0.
    static float timeScale();
    static void SetTimeScale(float scale);
    /// Frames run since the clock started.
    static std::int64_t frameCount();
    /// Recorded only: headless runs are not paced by it.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// True while fixed-step callbacks run (deltaTime then reads fixedDeltaTime).
    static bool inFixedTimeStep();
};

/// The clock's state, driven by the engine's frame loop. Only the engine and
/// tests call these.
class TimeDriver {
public:
    static void Reset();
    /// Starts a frame of `unscaledDelta` seconds. Returns the number of fixed
    /// steps due in it.
    static int BeginFrame(float unscaledDelta);
    /// Enter or leave one fixed step (advances fixedTime on enter).
    static void BeginFixedStep();
    static void EndFixedStep();
    static void EndFrame();
};

} // namespace engine
