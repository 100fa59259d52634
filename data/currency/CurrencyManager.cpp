/*
 * Changes the player's soft and hard currency balances and animates the change on screen. Add
 * computes the clamped balance, stores it through DataManager's user data, which also saves, and
 * then asks the current manager, if there is one, to show it. ShowChange either counts the label
 * at once or sends particles, in which case OnCoinsArrived counts the label when they land. The
 * balances live in the user data, so they can change without a manager in the scene.
 */
#include "data/currency/CurrencyManager.h"

#include "data/managers/DataManager.h"
#include "engine/core/GameObject.h"
#include "framework/extensions/TextExtension.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// old + value, kept within 0 and the 32-bit range.
int Clamped(int old, int value) {
    // The sum is taken in 64 bits so it cannot overflow before clamping: 2147483600 + 100 becomes
    // 2147483647, and 30 - 50 becomes 0.
    const long long sum = static_cast<long long>(old) + value;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace

void CurrencyManager::Awake() {
    // The newest manager to wake becomes the one the currency calls use. The lambdas below capture
    // `this`, so the subscriptions, kept in members, must not outlive the manager.
    instance = engine::Ref<CurrencyManager>(this);
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
    loadedSubscription_ = DataManager::OnLoaded.Subscribe([this] { OnDataLoaded(); });
}

// A new reference field to a scene object needs its own line here, or it is left out of the
// remapping.
void CurrencyManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(softLabel);
    map.Remap(softParticle);
    map.Remap(softFXPos);
    map.Remap(hardLabel);
    map.Remap(hardParticle);
    map.Remap(hardFXPos);
}

void CurrencyManager::OnDataLoaded() {
    if (softLabel) Base::TextExtension::DONumber(softLabel.get(), 0.0f, static_cast<float>(TotalSoft()));
    if (hardLabel) Base::TextExtension::DONumber(hardLabel.get(), 0.0f, static_cast<float>(TotalHard()));
}

// Lets ShowChange and OnCoinsArrived share one path for both currencies. The pending amount must
// be held by reference, since one call stores it and a later one reads and clears it.
CurrencyManager::View CurrencyManager::ViewOf(bool soft) {
    return soft ? View{softLabel.get(), softParticle.get(), softFXPos.get(), SoftChanged}
                : View{hardLabel.get(), hardParticle.get(), hardFXPos.get(), HardChanged};
}

void CurrencyManager::ShowChange(bool soft, int value, int old, std::optional<engine::Vector3> start,
                                 std::optional<engine::Vector3> end) {
    View view = ViewOf(soft);
    view.changed = value;
    const int now = soft ? TotalSoft() : TotalHard();
    // Particles fly for a gain, or for any change with an explicit end point, and only with an
    // active particle and a target position. Otherwise the label counts directly, for example from
    // 100 to 70 after spending 30.
    const bool flies = (value > 0 || end) && view.particle && view.particle->isActiveAndEnabled() && view.fxPos;
    if (!flies) {
        if (view.label) Base::TextExtension::DONumber(view.label, static_cast<float>(old), static_cast<float>(now));
        return;
    }
    engine::Transform* from = Marker("FXStart", start.value_or(transform()->position()));
    engine::Transform* to = end ? Marker("FXEnd", *end) : view.fxPos;
    view.particle->Emit(from, to, {}, false);
}

void CurrencyManager::OnCoinsArrived(bool soft) {
    View view = ViewOf(soft);
    // The start of the count is worked back from the balance, which was already updated: with 150
    // now and 50 pending, the label runs from 100 to 150. Clearing the amount afterwards keeps
    // further arrivals from counting again until the next change.
    if (view.changed > 0 && view.label) {
        const int now = soft ? TotalSoft() : TotalHard();
        Base::TextExtension::DONumber(view.label, static_cast<float>(now - view.changed), static_cast<float>(now));
    }
    view.changed = 0;
}

// Finds the child with this name or creates it once, then moves it. Reuse keeps children from
// piling up, but both currencies share the same "FXStart" and "FXEnd" objects.
engine::Transform* CurrencyManager::Marker(const char* name, engine::Vector3 position) {
    engine::Transform* own = transform();
    engine::Transform* marker = nullptr;
    for (int i = 0; i < own->childCount() && !marker; ++i) {
        if (own->GetChild(i)->gameObject()->name() == name) marker = own->GetChild(i);
    }
    if (!marker) marker = engine::GameObject::Create(name, own)->transform();
    marker->SetPosition(position);
    return marker;
}

void CurrencyManager::Start() {
    // A manager in a scene opened after the load counts its labels up as the load would have.
    if (DataManager::IsLoaded) OnDataLoaded();
    if (softParticle) softTargetSubscription_ = softParticle->OnTarget.Subscribe([this](int) { OnCoinsArrived(true); });
    if (hardParticle)
        hardTargetSubscription_ = hardParticle->OnTarget.Subscribe([this](int) { OnCoinsArrived(false); });
}

void CurrencyManager::OnDestroy() {
    // Cleared only if still its own, so destroying an old manager does not remove a newer one that
    // has already taken over.
    if (instance.get() == this) instance = {};
}

void CurrencyManager::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    using Base::GameState;
    // These four states reset the earned counters; the balances themselves are not touched.
    if (current == GameState::Main || current == GameState::Init || current == GameState::Restart ||
        current == GameState::Next) {
        SoftEarned = 0;
        HardEarned = 0;
    }
}

void CurrencyManager::AddSoft(int value, std::optional<engine::Vector3> start, std::optional<engine::Vector3> end) {
    Add(value, CurrencyType::Soft, start, end);
}

void CurrencyManager::AddHard(int value, std::optional<engine::Vector3> start, std::optional<engine::Vector3> end) {
    Add(value, CurrencyType::Hard, start, end);
}

void CurrencyManager::Add(int value, CurrencyType currency, std::optional<engine::Vector3> start,
                          std::optional<engine::Vector3> end) {
    const bool soft = currency == CurrencyType::Soft;
    // Other currency types, such as Ad or VIP, have no balance here and are ignored.
    if (!soft && currency != CurrencyType::Hard) return;
    // The clamped balance is written once: one event, one save, and a spend
    // beyond the balance counts nothing as earned.
    const int old = soft ? TotalSoft() : TotalHard();
    soft ? SetTotalSoft(Clamped(old, value)) : SetTotalHard(Clamped(old, value));
    if (CurrencyManager* manager = instance.get()) manager->ShowChange(soft, value, old, start, end);
}

// Adds the same amount to both currencies as two separate changes, each with its own save and
// animation.
void CurrencyManager::Add(int value) {
    AddSoft(value);
    AddHard(value);
}

int CurrencyManager::TotalSoft() { return DataManager::UserData ? DataManager::UserData->totalSoftCurrency() : 0; }

void CurrencyManager::SetTotalSoft(int value) {
    auto& user = DataManager::UserData;
    // An unchanged balance returns early and triggers no save, as when spending from a balance of
    // 0. Without user data nothing is stored, and TotalSoft reads 0.
    if (!user || user->totalSoftCurrency() == value) return;
    user->SetTotalSoftCurrency(value);
    DataManager::Save();
}

int CurrencyManager::TotalHard() { return DataManager::UserData ? DataManager::UserData->totalHardCurrency() : 0; }

void CurrencyManager::SetTotalHard(int value) {
    auto& user = DataManager::UserData;
    if (!user || user->totalHardCurrency() == value) return;
    user->SetTotalHardCurrency(value);
    DataManager::Save();
}

std::string CurrencyManager::SoftName() {
    auto* manager = instance.get();
    return manager ? manager->softName : "Cash";
}

std::string CurrencyManager::HardName() {
    auto* manager = instance.get();
    return manager ? manager->hardName : "Token";
}

} // namespace game
