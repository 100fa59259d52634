#pragma once
// The run's clocks: the calendar starts at the real time when the run starts
// and then moves only with simulated time, and so does the elapsed-time
// clock. A headless run that simulates hours in minutes lives through those
// hours (ad pacing, trials of 24 hours, day boundaries), and the same seed
// gives the same run whatever the machine's speed.
#include <atomic>
#include <cstdint>

namespace racer {

class SimulatedWallClock {
public:
    /// Replaces the engine's wall and monotonic clocks until the object goes.
    SimulatedWallClock();
    ~SimulatedWallClock();
    SimulatedWallClock(const SimulatedWallClock&) = delete;
    SimulatedWallClock& operator=(const SimulatedWallClock&) = delete;

    /// Moves both clocks on by `seconds` of simulated time.
    void Advance(double seconds) { simulatedSeconds_.store(simulatedSeconds_.load() + seconds); }
    /// Simulated seconds since the run started.
    double simulatedSeconds() const { return simulatedSeconds_.load(); }

private:
    std::int64_t startUtcTicks_;
    double startMonotonic_;
    /// Read by the clocks' sources, which other threads may call.
    std::atomic<double> simulatedSeconds_ = 0;
};

} // namespace racer
