#pragma once
// Counts a jump's flight distance from a launch point: once the player's car
// starts it, each frame the distance from the counter to the car feeds the
// car's FLYDISTANCE figure (the longest so far), and every `addmoneyDistance`
// gained since the last payment pays 1 of soft currency. Only one counter
// counts at a time; enabling or disabling any counter, or a teleport of the
// player's car (StopCount), ends the count.
#include "engine/base/Object.h"
#include "engine/core/Component.h"

namespace game {

class PlayerControllerBase;

class FlyDistanceCounter final : public engine::Component {
    ENGINE_COMPONENT(FlyDistanceCounter)
public:
    /// Metres per unit of money (positive).
    float addmoneyDistance = 10;
    engine::Ref<PlayerControllerBase> player;
    /// Distance of the last payment (metres).
    float lastDistanceReward = 0;

    /// Shared by every counter: a count runs, and the longest distance of it.
    static inline bool isUpdate = false;
    static inline float maxAirDistance = 0;

    /// Player only: this counter counts the car from now on.
    void StartCount(PlayerControllerBase& car);
    static void StopCount() { isUpdate = false; }

    void OnEnable() override { ResetShared(); }
    void OnDisable() override { ResetShared(); }
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(player); }

private:
    static void ResetShared();
    void PayFor(float distance);

    /// The counter that counts.
    static inline engine::Ref<FlyDistanceCounter> counting_;
};

/// Makes the counter placeable on maps.
void RegisterFlyDistanceCounterObjectType();

} // namespace game
