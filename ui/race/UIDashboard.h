#pragma once
// The dashboard of the race HUD: the speed of the player's car in the unit
// of the vehicle settings, refreshed after every other per-frame update (the
// unit label reads "0" from its enabling and after each game-state change
// until the next frame with a player car), and the in-race buttons: repair by
// rewarded video, skip intro, start controls, teleport and ending the level.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"

namespace game {

class UIDashboard final : public engine::Component {
    ENGINE_COMPONENT(UIDashboard)
public:
    static constexpr const char* KMH = "KM/H";
    static constexpr const char* MPH = "MP/H";
    /// Miles per kilometre as the dashboard counts them.
    static constexpr float kMilesPerKilometre = 0.62f;

    engine::Ref<engine::Button> buttonRepairCar;
    /// The unit.
    engine::Ref<engine::Text> speedLabel;
    /// The number.
    engine::Ref<engine::Text> speedValue;
    /// The whole speed shown.
    int speed = 0;

    /// A rewarded video ("ingame", "repair_car"); watched to its end, the player's car is repaired.
    void RepairCar();
    void SkipIntro();
    void ControlSettingStart();
    /// The player's car back on the track now.
    void Teleport();
    /// Completes the level; only while it is played.
    void GoToGara();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void ResetUnitLabel();

    engine::Subscription repairSubscription_;
    engine::Subscription stateSubscription_;
};

/// Registers the dashboard's scene operations ("UIDashboard.RepairCar", ...); called at start-up.
void RegisterDashboardOperations();

} // namespace game
