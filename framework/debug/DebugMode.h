#pragma once
// Two persistent switches for testers. Debug mode goes on at the tenth tap on
// the version label and off at the eleventh; other parts of the game show
// diagnostics while it is on. Admin mode is a second stored flag with its own
// change event. Both live in stored preferences (1 on, 0 off) and survive restarts.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

#include <cstdint>
#include <vector>

namespace game {

class VersionInfo;

class DebugMode final : public engine::Component {
    ENGINE_COMPONENT(DebugMode)

public:
    /// Taps counted so far in this run.
    std::int32_t count = 0;
    /// The version labels whose taps count; collected from the loaded scenes
    /// at start when none were given.
    std::vector<engine::Ref<VersionInfo>> versions;

    /// The last state read or written.
    static inline bool isOn = false;
    static engine::Event<bool> OnChanged;

    static DebugMode* instance();

    /// The taps of the instance, or 0 without one.
    static std::int32_t Count();
    /// Exactly 10 switches debug mode on (with a toast); above 10 switches it
    /// off and starts the count again. Without an instance: a warning only.
    static void SetCount(std::int32_t taps);
    /// The stored state ("DebugModeIsOn").
    static bool IsOn();
    /// Stores and announces a change of the stored state; the same value does nothing.
    static void SetIsOn(bool on);

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

/// Shows or hides scene content with debug mode.
class DebugModeListenner final : public engine::Component {
    ENGINE_COMPONENT(DebugModeListenner)

public:
    engine::ActionList debugIsOn;
    engine::ActionList debugIsOff;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
    void DebugModeOnChanged(bool on);

private:
    engine::Subscription changedSubscription_;
};

class AdminMode final : public engine::Component {
    ENGINE_COMPONENT(AdminMode)

public:
    static inline bool isOn = false;
    static engine::Event<bool> OnAdminModeChanged;

    static AdminMode* instance();
    /// The stored state ("admin_mode").
    static bool IsOn();
    /// Stores and announces a change of the stored state; the same value does nothing.
    static void SetIsOn(bool on);

    void Awake() override;
};

/// Registers "DebugModeListenner.DebugModeOnChanged"; called at start-up.
void RegisterDebugModeOperations();

} // namespace game
