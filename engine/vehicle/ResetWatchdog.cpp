/*
 * Adds up flipped or stuck time and reports each unbroken spell once.
 */
#include "engine/vehicle/ResetWatchdog.h"

namespace engine {

bool ResetWatchdog::Step(bool flipped, bool stuck, float dt) {
    if (!flipped && !stuck) {
        troubled_ = 0;
        ranOut_ = false;
        return false;
    }
    if (ranOut_) return false;
    troubled_ += dt;
    // At 3 s and dt 0.5, the sixth troubled step returns true.
    if (troubled_ < settings_.requestSeconds) return false;
    ranOut_ = true;
    return true;
}

void ResetWatchdog::SetCheckpoint(Vector3 position, Quaternion rotation) {
    hasCheckpoint_ = true;
    checkpointPosition_ = position;
    checkpointRotation_ = rotation;
}

} // namespace engine
