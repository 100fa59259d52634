#include "data/currency/CurrencyManager.h"

#include "data/managers/DataManager.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// old + value, kept within 0 and the 32-bit range.
int Clamped(int old, int value) {
    const long long sum = static_cast<long long>(old) + value;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace

void CurrencyManager::Awake() {
    instance = engine::Ref<CurrencyManager>(this);
    stateToken_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
}

void CurrencyManager::OnDestroy() {
    Base::GameStateManager::OnGameStateChanged.Unsubscribe(stateToken_);
    if (instance.get() == this) instance = {};
}

void CurrencyManager::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    using Base::GameState;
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

void CurrencyManager::Add(int value, CurrencyType currency, std::optional<engine::Vector3>,
                          std::optional<engine::Vector3>) {
    const bool soft = currency == CurrencyType::Soft;
    if (!soft && currency != CurrencyType::Hard) return;
    // The clamped balance is written once: one event, one save, and a spend
    // beyond the balance counts nothing as earned.
    const int old = soft ? TotalSoft() : TotalHard();
    soft ? SetTotalSoft(Clamped(old, value)) : SetTotalHard(Clamped(old, value));
    if (instance) (soft ? SoftChanged : HardChanged) = value;
}

void CurrencyManager::Add(int value) {
    AddSoft(value);
    AddHard(value);
}

int CurrencyManager::TotalSoft() { return DataManager::UserData ? DataManager::UserData->totalSoftCurrency() : 0; }

void CurrencyManager::SetTotalSoft(int value) {
    auto& user = DataManager::UserData;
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
