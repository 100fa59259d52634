/*
 * Keeps the player's choice to hide in-game ads in step with its toggle, and sets up the in-game
 * ad service with a camera. A change of the toggle passes through OnToggleChanged() to
 * OnHideAdInGameChanged, to which AdvertyGO objects listen. DOInit() can be run by Start() and by
 * the ad manager's start-up, and waits for the game before it follows the game state.
 * InitializeAdvertySDK works apart from this and hands the service its camera when it starts.
 */
#include "services/ads/AdvertyHelper.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "engine/widgets/Toggle.h"
#include "framework/core/GameStateManager.h"
#include "services/ads/PersistentInstance.h"

#include <exception>

namespace Base::Ads {
namespace {

// Gives false when there is no instance or autoInit is off, so the loop in DOInit() cannot wait
// forever for a helper that is gone.
bool WaitsForGame() {
    return AdvertyHelper::instance && AdvertyHelper::instance->autoInit &&
           (!game::DataManager::IsLoaded || Base::GameStateManager::CurrentState() == Base::GameState::None);
}

} // namespace

void AdvertyHelper::Awake() {
    engine::ProcessState::Register("AdvertyHelper", &AdvertyHelper::ResetForTests);
    // An object that does not win the claim leaves the toggle alone; Start() makes the matching
    // check.
    if (!ClaimInstance(instance, this, TAG)) return;
    try {
        if (engine::Toggle* toggle = hideAdInGameToggle.get()) {
            // Set silently and before subscribing, so restoring the stored choice does not count
            // as a click. The event is then raised once by hand.
            toggle->SetIsOnWithoutNotify(IsHideAdInGame);
            OnHideAdInGameChanged.Invoke(IsHideAdInGame);
            toggleSubscription_ = toggle->onValueChanged.Subscribe(this, &AdvertyHelper::OnToggleChanged);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG + "Exception: " + e.what());
    }
}

void AdvertyHelper::RemapReferences(const engine::ObjectRemap& map) { map.Remap(hideAdInGameToggle); }

void AdvertyHelper::OnToggleChanged(bool isOn) {
    // Stored first, so listeners that read IsHideAdInGame see the new value.
    IsHideAdInGame = isOn;
    OnHideAdInGameChanged.Invoke(isOn);
}

void AdvertyHelper::Start() {
    if (instance.get() == this && autoInit) StartCoroutine(DOInit());
}

engine::Routine AdvertyHelper::DOInit() {
    if (!instance || IsInit) co_return;
    while (WaitsForGame()) co_await engine::NextFrame{};
    const auto config = game::DataManager::GameConfig;
    // Tested after the wait, so of two overlapping runs only the first subscribes. A missing
    // config does not block the subscription.
    if (stateSubscription_ || (config && !config->adUseInPlay)) co_return;
    // Ready and Main only touch the helper's process-wide state; no ad starts here.
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [](Base::GameState current, Base::GameState, const std::any&) {
            if (current == Base::GameState::Ready || current == Base::GameState::Main)
                engine::Log::Debug(TAG + "GameState " + Base::GameStateName(current));
        });
}

void AdvertyHelper::ResetForTests() {
    instance.reset();
    IsHideAdInGame = false;
    OnHideAdInGameChanged.Clear();
    TAG = "[ADVERTY] ";
    IsInit = false;
    // Dropping the subscription also lets DOInit() subscribe again.
    stateSubscription_.Reset();
}

void AdvertyGO::Awake() {
    hideSubscription_ =
        AdvertyHelper::OnHideAdInGameChanged.Subscribe(this, [this](bool) { engine::Destroy(gameObject()); });
}

void AdvertyGO::OnEnable() { engine::Destroy(gameObject()); }

void InitializeAdvertySDK::RemapReferences(const engine::ObjectRemap& map) { map.Remap(GameCamera); }

void InitializeAdvertySDK::Start() {
    // An assigned camera wins over the main one, and the service receives it before it is
    // initialized.
    engine::Camera* camera = GameCamera ? GameCamera.get() : engine::Camera::main();
    auto& service = engine::Services::inGameAds();
    service.SetMainCamera(camera);
    service.Initialize(engine::InGameAdUser{});
}

} // namespace Base::Ads
