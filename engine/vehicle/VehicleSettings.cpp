/*
 * Builds the one shared settings object on first use and registers its reset with ProcessState
 * during static initialization.
 */
#include "engine/vehicle/VehicleSettings.h"

#include "engine/base/ProcessState.h"

namespace engine {

VehicleSettings& VehicleSettings::Instance() {
    static VehicleSettings settings;
    return settings;
}

namespace {
const ProcessState::Registrar kVehicleSettingsReset{"engine::VehicleSettings", &VehicleSettings::Reset};
} // namespace

} // namespace engine
