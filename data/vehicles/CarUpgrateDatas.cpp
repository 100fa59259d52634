/*
 * Reads the tuning values for vehicle stats and writes the resulting settings into a vehicle
 * controller. One ApplyCarStats takes finished stat values; the other first works them out for a
 * level, between the minimum and maximum of each stat. Both pass acceleration through the upgrade
 * curve to get engine torque, and both rebuild the controller's torque curve last, once the new
 * speed and torque are set.
 */
#include "data/vehicles/CarUpgrateDatas.h"

#include "data/content/AssetReader.h"
#include "engine/io/Resources.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>

namespace game {

// Each call builds a separate object, so a change made to one result is not seen by later callers.
// JSON that is not an object also gives null.
std::shared_ptr<CarUpgrateDatas> CarUpgrateDatas::GetInstance() {
    auto json = engine::Resources::Load(kResourcePath);
    if (!json || !json->is_object()) return nullptr;
    auto datas = std::make_shared<CarUpgrateDatas>();
    const AssetReader r(kResourcePath);
    std::vector<engine::Keyframe> keys;
    for (const auto& k : r.Array(*json, "upgrateCurve")) {
        engine::Keyframe key;
        r.Read(k, "time", key.time);
        r.Read(k, "value", key.value);
        r.Read(k, "inTangent", key.inTangent);
        r.Read(k, "outTangent", key.outTangent);
        keys.push_back(key);
    }
    datas->upgrateCurve = engine::AnimationCurve(std::move(keys));
    r.Read(*json, "levelMin", datas->levelMin);
    r.Read(*json, "levelMax", datas->levelMax);
    r.Read(*json, "baseTorque", datas->baseTorque);
    r.Read(*json, "accelerationRatio", datas->accelerationRatio);
    r.Read(*json, "nitroSpeedRate", datas->nitroSpeedRate);
    r.Read(*json, "nitroTimeRate", datas->nitroTimeRate);
    r.Read(*json, "maxTorque", datas->maxTorque);
    return datas;
}

void CarUpgrateDatas::ApplyCarStats(engine::VehicleController& controller, float topSpeed, float acceleration,
                                    float /*handling*/, float nitro, int nitroCharges) const {
    controller.SetMaxSpeed(topSpeed);
    const float a = upgrateCurve.Evaluate(acceleration / 100.0f);
    const float torque = baseTorque + a * accelerationRatio * baseTorque;
    // With the default values a curve factor of 0.2 gives 700 + 0.2 x 4.5 x 700 = 1330, while 0.5
    // gives 2275 and is cut to 1700.
    controller.SetMaxEngineTorque(std::min(torque, maxTorque));
    controller.SetSteeringSensitivityFactor(1.0f);
    controller.SetNitroSpeedBonus(nitroSpeedRate * nitro);
    controller.SetCurrentNitro(0);
    controller.SetNitroCharges(nitroCharges);
    controller.SetMaxNitro(controller.maxNitro() + nitroTimeRate * nitro);
    controller.RebuildTorqueCurve();
}

void CarUpgrateDatas::ApplyCarStats(engine::VehicleController& controller, int level, float minSpeed, float maxSpeed,
                                    float minAccel, float maxAccel, float minHandling, float maxHandling,
                                    float minNitro, float maxNitro) const {
    // A table whose level range is empty puts every level at the top of it.
    const float span = static_cast<float>(levelMax - levelMin);
    // Position of the level in its range, held to 0..1. With levels 1 to 10, level 4 gives 3 / 9,
    // so a speed range of 100 to 250 yields 150; levels above 10 stay at the maximum.
    const float t = span > 0 ? std::clamp(static_cast<float>(std::max(level, 1) - levelMin) / span, 0.0f, 1.0f) : 1.0f;
    controller.SetMaxSpeed(minSpeed + (maxSpeed - minSpeed) * t);
    const float a = upgrateCurve.Evaluate((minAccel + (maxAccel - minAccel) * t) / 100.0f);
    controller.SetMaxEngineTorque(baseTorque + a * accelerationRatio * baseTorque);
    const float n = minNitro + (maxNitro - minNitro) * t;
    controller.SetNitroSpeedBonus(n);
    controller.SetMaxNitro(n);
    // Handling is a percentage here: 80 becomes a factor of 0.8.
    controller.SetSteeringSensitivityFactor((minHandling + (maxHandling - minHandling) * t) / 100.0f);
    controller.RebuildTorqueCurve();
}

} // namespace game
