/*
 * Puts two sources under the engine's clocks, each returning its starting reading plus the
 * simulated seconds, and takes them out again on destruction.
 */
#include "app/SimulatedWallClock.h"

#include "engine/time/WallClock.h"

#include <cmath>

namespace racer {

SimulatedWallClock::SimulatedWallClock()
    : startUtcTicks_(engine::WallClock::UtcTicks()), startMonotonic_(engine::MonotonicClock::Seconds()) {
    engine::WallClock::SetUtcSource([this] {
        return startUtcTicks_ +
               static_cast<std::int64_t>(std::llround(simulatedSeconds() * engine::DateTime::TicksPerSecond));
    });
    engine::MonotonicClock::SetSource([this] { return startMonotonic_ + simulatedSeconds(); });
}

SimulatedWallClock::~SimulatedWallClock() {
    // The sources capture this, so they must go before the object does.
    engine::WallClock::SetUtcSource({});
    engine::MonotonicClock::SetSource({});
}

} // namespace racer
