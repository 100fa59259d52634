#pragma once
// The lap counter ("2/3", with "LAP 2" and "FINAL LAP" announced in races of
// two laps or more) and the teleport counter ("x2", its button usable while
// teleports are left) of the race HUD, both fed by the player's statistic bus.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"

namespace game {

class ModeData;

class UILapCount final : public engine::Component {
    ENGINE_COMPONENT(UILapCount)
public:
    /// Seconds an announcement shows.
    static constexpr float kAnnounceSeconds = 3;

    engine::Ref<engine::Text> textValue;
    int totalLap = 3;

    void OnModeDataChanged(ModeData& mode);
    /// `value`: laps done (below 0 counts as 0).
    void OnLapUpdate(float value);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(textValue); }

private:
    engine::Subscription modeSubscription_;
};

class UITeleportCount final : public engine::Component {
    ENGINE_COMPONENT(UITeleportCount)
public:
    engine::Ref<engine::Text> textValue;
    engine::Ref<engine::Button> button;

    /// `value`: teleports left.
    void OnTeleportUpdate(float value);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
