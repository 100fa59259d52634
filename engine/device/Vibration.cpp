/*
 * Each request adds one to a file-wide counter, which the reset registered with ProcessState sets
 * back to zero.
 */
#include "engine/device/Vibration.h"

#include "engine/base/ProcessState.h"

namespace engine {

namespace {
int vibrations = 0;
const ProcessState::Registrar kVibrationReset{"engine::Vibration", &Vibration::Reset};
} // namespace

void Vibration::Vibrate() { ++vibrations; }
int Vibration::count() { return vibrations; }
void Vibration::Reset() { vibrations = 0; }

} // namespace engine
