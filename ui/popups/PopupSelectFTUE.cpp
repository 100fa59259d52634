/*
 * Offers the first three vehicles of the catalogue for a fixed Cash price and replaces the current
 * vehicle with the chosen one. Awake listens for game state changes, and entering Main either
 * destroys the popup or sets the shown flag and calls Show. Show binds vehicles to the cards and
 * then fills their labels, while Start routes the cards' buy buttons to Purchase. Purchase charges
 * the price, moves the ownership, saves, and lets the hide animation lead to the destruction of
 * the object.
 */
#include "ui/popups/PopupSelectFTUE.h"

#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "engine/io/MainThread.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TweenRunner.h"
#include "framework/core/GameStateManager.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/garage/VehiclePurchase.h"

namespace game {

namespace {

/// Seconds between the hide after a choice and the popup's destruction.
constexpr float kDestroyDelay = 0.5f;

// A null vehicle is logged with an empty id, so callers need no check of their own.
void LogWithId(const char* eventName, const std::shared_ptr<VehicleBase>& vehicle) {
    Base::FirebaseManager::LogEvent(eventName, {{"id", Base::EventValue(vehicle ? vehicle->id : std::string())}});
}

} // namespace

void PopupSelectFTUE::Awake() {
    instance_ = engine::Ref<PopupSelectFTUE>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
    // The menu opens after the game has entered Main: a popup that wakes in
    // that state reacts as if it had seen the change.
    if (Base::GameStateManager::CurrentState() == Base::GameState::Main) {
        OnGameStateChanged(Base::GameState::Main, Base::GameState::None, {});
    }
}

void PopupSelectFTUE::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(newVehicleSelect_00);
    map.Remap(newVehicleSelect_01);
    map.Remap(newVehicleSelect_02);
}

std::vector<UISelectVehicle*> PopupSelectFTUE::Cards() const {
    return {newVehicleSelect_00.get(), newVehicleSelect_01.get(), newVehicleSelect_02.get()};
}

// The handlers read the card's data at the moment of the click, so the vehicles may be bound
// before or after this runs.
void PopupSelectFTUE::Start() {
    buttonSubscriptions_.clear();
    for (UISelectVehicle* card : Cards()) {
        if (!card || !card->buySoft) continue;
        engine::Ref<UISelectVehicle> cardRef(card);
        // Handlers already on the button are dropped, so that a click does not trigger them beside
        // the purchase below.
        card->buySoft->onClick.Clear();
        buttonSubscriptions_.push_back(card->buySoft->onClick.Subscribe([this, cardRef] {
            UISelectVehicle* live = cardRef.get();
            if (!live) return;
            LogWithId("FTUEVehicleClick", live->data);
            Purchase(live->data);
        }));
    }
}

// The object's name is the storage key, so renaming the object makes the popup count as not yet
// shown. A missing key reads as 0, not shown.
bool PopupSelectFTUE::isShowed() const { return engine::PlayerPrefs::GetInt(gameObject()->name(), 0) == 1; }

void PopupSelectFTUE::SetIsShowed(bool shown) {
    engine::PlayerPrefs::SetInt(gameObject()->name(), shown ? 1 : 0);
    engine::PlayerPrefs::Save();
}

std::shared_ptr<VehicleDatas> PopupSelectFTUE::vehicleDatas() const { return DataManager::VehicleDatas; }
std::shared_ptr<UserData> PopupSelectFTUE::useData() const { return DataManager::UserData; }
std::shared_ptr<GameConfig> PopupSelectFTUE::gameConfig() const { return DataManager::GameConfig; }

// A level reward of 50 gives a price of 450; the fallback of 900 equals a level reward of 100.
int PopupSelectFTUE::FTUEPrice() { return DataManager::GameConfig ? 9 * DataManager::GameConfig->rewardLevel() : 900; }

void PopupSelectFTUE::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    // Without user data nothing is decided: the flag stays unset and the popup stays alive, so a
    // later entry into Main can still show it.
    if (current != Base::GameState::Main || !DataManager::UserData) return;
    const auto config = gameConfig();
    // A missing configuration does not suppress the popup. When the configuration switches it off,
    // the object is destroyed without setting the flag, so a later run with the switch on can
    // still show it.
    if (isShowed() || (config && !config->FTUECharacterSelect)) {
        engine::Destroy(gameObject());
        return;
    }
    SetIsShowed(true);
    Show();
}

void PopupSelectFTUE::Show() {
    // Binding must come before filling, because FillData skips cards that have no data.
    InitData();
    FillData();
    if (anim) {
        anim->Show({}, {}, [] {
            if (auto& vehicles = DataManager::VehicleDatas) vehicles->SetChanged(vehicles->current());
        });
    }
}

void PopupSelectFTUE::InitData() {
    auto vehicles = vehicleDatas();
    const auto cards = Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        // Card i takes catalogue entry i. With two vehicles in the list the third card is
        // deactivated, and without a catalogue all three are.
        const bool has = vehicles && i < vehicles->list.size();
        if (has) cards[i]->Init(vehicles->list[i]);
        cards[i]->gameObject()->SetActive(has);
    }
}

void PopupSelectFTUE::FillData() {
    for (UISelectVehicle* card : Cards()) {
        if (!card || !card->data) continue;
        card->Fill();
        // Written after Fill, so that the label ends up with the fixed price that Purchase
        // charges.
        if (card->buySoftPrice) card->buySoftPrice->SetText(std::to_string(FTUEPrice()));
    }
}

void PopupSelectFTUE::Purchase(const std::shared_ptr<VehicleBase>& vehicle) {
    auto vehicles = vehicleDatas();
    if (!vehicle || !vehicles) return;
    auto now = vehicles->current();
    // The old vehicle is looked up before SetOwner runs, since the reset below needs the one that
    // was current until now.
    auto previous = now ? vehicles->GetById(now->id) : nullptr;
    LogWithId("FTUEVehicleConfirm", vehicle);
    // The first-time price is paid whatever the balance (it stops at 0).
    CurrencyManager::AddSoft(-FTUEPrice());
    vehicles->SetOwner(vehicle);
    if (auto user = useData()) user->SetLevelPoint(0.0f);
    // Choosing the vehicle that is already current must not lock it again, hence the comparison.
    // Any other choice takes away the old vehicle's unlock, ownership and payment progress.
    if (previous && previous != vehicle) {
        previous->isUnlocked = false;
        previous->isOwner = false;
        previous->isOwnerPay = 0;
    }
    // Saved once, after price, ownership and the reset of the old vehicle, so that they are stored
    // together.
    DataManager::Save();
    if (!anim) return;
    // The callbacks below hold a reference to the object instead of `this`, and look it up again
    // before destroying it, because it may be gone by the time the delay ends.
    engine::Ref<engine::GameObject> self(gameObject());
    anim->Hide([self] {
        engine::Tweens::DelayedCall(
            kDestroyDelay,
            [self] {
                engine::MainThread::Post([self] {
                    if (engine::GameObject* live = self.get()) engine::Destroy(live);
                });
            },
            true);
    });
}

} // namespace game
