/*
 * Connects the nitro and shield statistics of the player with their boost buttons and adds bought
 * boosts to profile and car. The base class does the shared work: it registers three listeners
 * while enabled, turns their values into button calls, and runs AddAmount. The two subclasses
 * supply the statistic ids, the profile stock and the call on the car. At the end, the add
 * operations are registered by name for use from scenes.
 */
#include "ui/race/BoostBars.h"

#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/tween/TweenRunner.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"

namespace game {

// ---- UIBoostBar -----------------------------------------------------------------------

void UIBoostBar::OnEnable() {
    if (!DataManager::UserData) return;
    // The button gets an empty fill and the profile's stock before the listeners are registered,
    // so it shows sensible values until the first update. The stock passed here equals the
    // profile's, so nothing is written back.
    OnFillUpdate(0);
    OnAmountUpdate(static_cast<float>(ProfileStock()));
    const Ids id = ids();
    Player::RegisterValueUpdateListener(id.fill, StatisticsListener(this, &UIBoostBar::OnFillUpdate));
    Player::RegisterValueUpdateListener(id.amount, StatisticsListener(this, &UIBoostBar::OnAmountUpdate));
    Player::RegisterValueUpdateListener(id.state, StatisticsListener(this, &UIBoostBar::OnStateUpdate));
}

void UIBoostBar::OnDisable() {
    const Ids id = ids();
    // The listener is built anew from the same object and method, so each id and method pair here
    // must match the one registered in OnEnable.
    Player::RemoveValueUpdateListener(id.fill, StatisticsListener(this, &UIBoostBar::OnFillUpdate));
    Player::RemoveValueUpdateListener(id.amount, StatisticsListener(this, &UIBoostBar::OnAmountUpdate));
    Player::RemoveValueUpdateListener(id.state, StatisticsListener(this, &UIBoostBar::OnStateUpdate));
}

void UIBoostBar::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(UIButtonBoost);
    map.Remap(pedalButton);
}

MessageBooster UIBoostBar::Message() const {
    MessageBooster message;
    message.eventID = ids().eventID;
    message.process = currentProcess;
    return message;
}

void UIBoostBar::OnFillUpdate(float value) {
    // Stored before the button is called, because Message reads the fill from this field.
    currentProcess = value;
    if (game::UIButtonBoost* button = UIButtonBoost.get()) button->UpdateBoosterValue(Message());
}

void UIBoostBar::OnAmountUpdate(float value) {
    const int amount = static_cast<int>(value);
    if (game::UIButtonBoost* button = UIButtonBoost.get()) button->SetTotal(amount);
    // Lets nitro used in the race reduce the profile's stock; the shield bar opts out. The
    // comparison skips writes that would change nothing, and no save is made here.
    if (WritesProfileOnAmount() && DataManager::UserData && ProfileStock() != amount) SetProfileStock(amount);
}

void UIBoostBar::OnStateUpdate(float value) {
    // Kept even without a button. Values other than 0 and 1 are stored but start or end nothing.
    state = static_cast<int>(value);
    game::UIButtonBoost* button = UIButtonBoost.get();
    if (!button) return;
    if (state == 1)
        button->StartBoosterValue(Message());
    else if (state == 0)
        button->EndBoosterValue(Message());
}

// With a stock of 2, buying 3 sets the profile to 5 and saves it at once; the car receives the 3
// when the delay has passed. Without a profile just the car part takes place.
void UIBoostBar::AddAmount(int value) {
    if (engine::OnScreenButton* pedal = pedalButton.get()) pedal->Release();
    if (DataManager::UserData) {
        SetProfileStock(ProfileStock() + value);
        DataManager::Save();
    }
    // The bar may be hidden by then: a delayed call runs on inactive objects.
    engine::Tweens::DelayedCall(
        kCarAddDelay,
        [self = engine::Ref<UIBoostBar>(this), value] {
            // If the bar has been destroyed meanwhile, the car gets nothing, but the profile
            // already holds the boost.
            if (const UIBoostBar* bar = self.get()) bar->AddToCar(value);
        },
        true)
        .SetTarget(this);
}

// ---- UINOSBar ----------------------------------------------------------------------------

UIBoostBar::Ids UINOSBar::ids() const {
    return {StatisticsId::NITROTIME, StatisticsId::NITROAMOUNT, StatisticsId::NITROSTATE, BoostEventID::BoostNitro};
}

int UINOSBar::ProfileStock() const { return DataManager::UserData ? DataManager::UserData->nitro() : 0; }

void UINOSBar::SetProfileStock(int value) const {
    if (DataManager::UserData) DataManager::UserData->SetNitro(value);
}

void UINOSBar::AddToCar(int value) const {
    // The car is looked up at the moment of the call, and without one the amount is not added to
    // any car.
    if (PlayerControllerBase* car = GameplayController::PlayerController()) car->AddNOSAmount(value);
}

// ---- UIShieldBar ---------------------------------------------------------------------------

void UIShieldBar::OnEnable() {
    // Repeats the base class's check, because its early return would not stop the deactivation
    // below. Without a profile the bar therefore stays active.
    if (!DataManager::UserData) return;
    UIBoostBar::OnEnable();
    // Comes after the base call, so the button already has its fill and stock when the bar goes
    // inactive and OnDisable removes the listeners.
    gameObject()->SetActive(false);
}

UIBoostBar::Ids UIShieldBar::ids() const {
    return {StatisticsId::SHIELD, StatisticsId::SHIELDAMOUNT, StatisticsId::SHIELDSTATE, BoostEventID::BoostShield};
}

int UIShieldBar::ProfileStock() const { return DataManager::UserData ? DataManager::UserData->shield() : 0; }

void UIShieldBar::SetProfileStock(int value) const {
    if (DataManager::UserData) DataManager::UserData->SetShield(value);
}

void UIShieldBar::AddToCar(int value) const {
    if (PlayerControllerBase* car = GameplayController::PlayerController()) car->AddShieldAmount(value);
}

void RegisterBoostBarOperations() {
    // The string is the name by which a scene refers to the operation, so changing it breaks the
    // scenes that use it. The argument is converted to an int first.
    engine::ActionRegistry::Register<UINOSBar>("AddNosAmount", [](UINOSBar& bar, const engine::ActionArgument& value) {
        bar.AddNosAmount(engine::ActionArgInt(value));
    });
    engine::ActionRegistry::Register<UIShieldBar>("AddShieldAmount",
                                                  [](UIShieldBar& bar, const engine::ActionArgument& value) {
                                                      bar.AddShieldAmount(engine::ActionArgInt(value));
                                                  });
}

} // namespace game
