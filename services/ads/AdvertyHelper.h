#pragma once
// In-game ads: ad surfaces placed in the 3D world and served by the in-game
// ad service. The game's own part is small: a process-wide helper with the
// player's switch to hide in-game ads, placements that remove themselves, and
// the component that hands the service its camera and starts it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Camera;
class Toggle;
} // namespace engine

namespace Base::Ads {

class AdvertyHelper final : public engine::Component {
    ENGINE_COMPONENT(AdvertyHelper)

public:
    static constexpr const char* ResourcePath = "AdvertyHelper";

    /// The first live helper; later ones destroy themselves.
    static inline engine::Ref<AdvertyHelper> instance;
    /// Run the start-up by itself, waiting for the game data.
    bool autoInit = false;
    /// Per-platform keys of the service (settings; empty unless configured).
    std::string androidKey;
    std::string iphoneKey;
    bool isLazyLoadAllowed = true;
    /// The player's switch (optional).
    engine::Ref<engine::Toggle> hideAdInGameToggle;

    /// In-game ads hidden; not saved between runs.
    static inline bool IsHideAdInGame = false;
    static inline engine::Event<bool> OnHideAdInGameChanged;
    static inline std::string TAG = "[ADVERTY] ";
    static inline bool IsInit = false;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    static engine::Routine DOInit();
    static void UpdateCamera(engine::Camera* /*camera*/) {}

    static void ResetForTests();

private:
    void OnToggleChanged(bool isOn);

    static inline engine::Subscription stateSubscription_;
    engine::Subscription toggleSubscription_;
};

/// On every in-game ad placement: removes its placement as soon as it is
/// enabled, and whenever the hide switch changes.
class AdvertyGO final : public engine::Component {
    ENGINE_COMPONENT(AdvertyGO)

public:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscription hideSubscription_;
};

/// Hands the in-game ad service its camera and starts it, just before its first frame.
class InitializeAdvertySDK final : public engine::Component {
    ENGINE_COMPONENT(InitializeAdvertySDK)

public:
    /// The main camera when not set.
    engine::Ref<engine::Camera> GameCamera;

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace Base::Ads
