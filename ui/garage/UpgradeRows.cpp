/*
 * Draws upgrade rows, step pips and stat bars, and carries out the purchase of an upgrade step.
 * FillData binds an upgrade and its vehicle to a row; a click then reaches UpgradeClick, which
 * checks the purchase, lets Pay take the currency, raises the level, reports the change and saves.
 * UIUpgradeInfo listens for upgrade changes while enabled and redraws when its own upgrade is
 * reported. Rows and bars hold the upgrade by shared pointer, so they read its live values at each
 * redraw.
 */
#include "ui/garage/UpgradeRows.h"

#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/text/TextFormat.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/VibrationManager.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/UIToast.h"
#include "ui/garage/UISelectItemBase.h"
#include "ui/garage/VehiclePurchase.h"

namespace game {

namespace {

/// Level points a bought step costs.
constexpr float kLevelPointPerUpgrade = 0.2f;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void UpgradeStep::SetIsOn(bool on) {
    if (check) check->SetActive(on);
}

void UpgradeStep::SetIsAvaiable(bool available) {
    if (image) image->SetColor(available ? colorAvaiable : colorNotAvaiable);
}

void UpgradeStep::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(check);
    map.Remap(image);
}

// With eight pips, shown 5 and lit 2, pips 0 to 4 are active, 0 and 1 are lit, and 5 to 7 are
// hidden. Counts beyond the list are harmless, because the loop stops at its size.
void ShowSteps(const std::vector<engine::Ref<UpgradeStep>>& steps, int shown, int lit) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        UpgradeStep* step = steps[i].get();
        if (!step) continue;
        const int at = static_cast<int>(i);
        step->gameObject()->SetActive(at < shown);
        step->SetIsOn(at < lit);
    }
}

void UIUpgradeItem::Awake() {
    if (upgradeButton) clickToken_ = upgradeButton->onClick.Subscribe([this] { UpgradeClick(CurrencyType::Soft); });
}

void UIUpgradeItem::OnDestroy() {
    if (upgradeButton) clickToken_.Reset();
}

void UIUpgradeItem::RemapReferences(const engine::ObjectRemap& map) {
    for (auto* label : {&nameLabel, &changeLabel, &currentLabel, &maxLabel, &updatePrice}) map.Remap(*label);
    map.Remap(upgradeButton);
    map.Remap(maxObject);
    map.Remap(lockObject);
    for (auto& step : upgradeSteps) map.Remap(step);
}

// A null upgrade redraws the one already held, but the vehicle is always replaced, so a null
// vehicle makes the row show as locked.
void UIUpgradeItem::FillData(const std::shared_ptr<UpgradeItem>& upgrade, const std::shared_ptr<VehicleBase>& vehicle) {
    if (upgrade) data = upgrade;
    current = vehicle;
    if (!data) return;
    UpgradeItem& item = *data;
    if (item.maxLevel <= 0)
        engine::Log::Warning("[Garage] the upgrade " + item.id + " has no levels: shown at its maximum");
    SetText(nameLabel, UpperCased(item.name));
    SetText(changeLabel, "+" + engine::TextFormat::Format(item.changedValue(), "#0.0"));
    SetText(currentLabel, engine::TextFormat::Format(item.currentValue(), currentFormat));
    SetText(maxLabel, engine::TextFormat::Format(item.maxValue(), currentFormat));
    ShowSteps(upgradeSteps, item.maxLevel, item.currentLevel());
    SetText(updatePrice, std::to_string(item.price()));
    // The row ends in one of three states: owned below the maximum shows the buy button, owned at
    // the maximum shows MAX and maxObject, and not owned shows the lock whatever the level.
    const bool owned = current && current->isOwner;
    const bool atMax = item.isMax();
    if (owned && atMax) SetText(changeLabel, "MAX");
    if (maxObject) maxObject->SetActive(owned && atMax);
    if (upgradeButton) upgradeButton->gameObject()->SetActive(owned && !atMax);
    if (lockObject) lockObject->SetActive(!owned);
}

// Returns true only after the price has been taken. The caller must have checked data, which is
// read here without a test. Any currency other than Soft is handled as Hard, so UpgradeClick
// filters out the rest beforehand.
bool UIUpgradeItem::Pay(CurrencyType currency, int price) {
    const bool soft = currency == CurrencyType::Soft;
    const int balance = soft ? CurrencyManager::TotalSoft() : CurrencyManager::TotalHard();
    const Base::EventParameters parameters = {{"upgrade_id", Base::EventValue(data->id)},
                                              {"vehicle_id", Base::EventValue(current ? current->id : std::string())}};
    // A balance equal to the price is enough: 300 pays for 300, while 299 gives the notice and
    // leaves the balance untouched. Only soft-currency attempts are logged.
    if (balance < price) {
        if (soft) Base::FirebaseManager::LogEvent("UpgradeClickNotEnought", parameters);
        UIToast::ShowNotice("Not enought " + (soft ? CurrencyManager::SoftName() : CurrencyManager::HardName()), 3.0f);
        return false;
    }
    if (soft) Base::FirebaseManager::LogEvent("UpgradeClick", parameters);
    Base::VibrationManager::Vibrate(1);
    if (soundFxOnUpgrade) Base::SoundManager::PlayClip(soundFxOnUpgrade, false, 0, 0, 0, 500, 1);
    soft ? CurrencyManager::AddSoft(-price) : CurrencyManager::AddHard(-price);
    return true;
}

void UIUpgradeItem::UpgradeClick(CurrencyType currency) {
    if (!data) return;
    // The order matters: current is tested for null before its owner flag is read, and the maximum
    // is checked so that the level cannot be bought past its last step.
    const bool buyable = (currency == CurrencyType::Soft || currency == CurrencyType::Hard) && current &&
                         current->isOwner && !data->isMax() && VehiclePurchase::PriceIsValid(data->id, data->price());
    // The price on the row: read before the level rises.
    if (buyable && Pay(currency, data->price())) {
        // The level rises before the notifications and the save, so both work with the new step.
        data->SetCurrentLevel(data->currentLevel() + 1);
        data->currencyType = currency;
        // Each bought step lowers the level points by a fixed amount, for example from 3.0 to 2.8.
        if (auto& user = DataManager::UserData) user->SetLevelPoint(user->levelPoint() - kLevelPointPerUpgrade);
        current->SetUpgradeChanged(data);
        if (DataManager::VehicleDatas) DataManager::VehicleDatas->SetChanged(current);
        DataManager::Save();
    }
    // Runs after every click on a filled row, bought or not. It looks at the collection's current
    // vehicle, which need not be this row's, and acts once the total reaches the maximum, for
    // example 20 of 20.
    auto vehicles = DataManager::VehicleDatas;
    auto now = vehicles ? vehicles->current() : nullptr;
    if (now && now->totalUpgradeLevel() >= now->totalMaxUpgradeLevel()) vehicles->SetSuggestionUnlock();
}

void UIUpgradeInfo::OnEnable() {
    upgradeToken_ = VehicleBase::OnUpgradeChanged.Subscribe(this, [this](const std::shared_ptr<UpgradeItem>& changed) {
        // Ids are compared instead of pointers, so a different object for the same upgrade also
        // causes a redraw, which still reads the bar's own data.
        if (changed && data && changed->id == data->id) FillData(data);
    });
}

void UIUpgradeInfo::OnDisable() { upgradeToken_.Reset(); }

void UIUpgradeInfo::RemapReferences(const engine::ObjectRemap& map) {
    for (auto* label : {&nameLabel, &changeLabel, &currentLabel, &maxLabel}) map.Remap(*label);
    map.Remap(sliderUpdate);
    map.Remap(sliderCurrent);
}

void UIUpgradeInfo::FillData(const std::shared_ptr<UpgradeItem>& upgrade) {
    if (upgrade) data = upgrade;
    if (!data) return;
    SetText(nameLabel, UpperCased(data->name));
    SetText(changeLabel, "+" + engine::TextFormat::Format(data->changedValue(), "#0.0"));
    SetText(currentLabel, engine::TextFormat::Format(data->currentValue(), currentFormat));
    SetText(maxLabel, engine::TextFormat::Format(data->maxValue(), currentFormat));
    // The x scale is the value's share of a full bar: with max 450, a value of 225 gives 0.5. A
    // max of zero or less is replaced by 1 to avoid dividing by it. Values above max are not
    // clamped and stretch the bar past full length.
    const float full = max > 0.0f ? max : 1.0f;
    if (sliderUpdate) sliderUpdate->SetLocalScale({data->maxValue() / full, 1.0f, 1.0f});
    if (sliderCurrent) sliderCurrent->SetLocalScale({data->currentValue() / full, 1.0f, 1.0f});
}

bool TabButton::isOn() {
    if (checkMask) checkMask->SetActive(_isOn);
    return _isOn;
}

void TabButton::SetIsOn(bool on) {
    // An unchanged value leaves the mask as it is; isOn() brings the mask in line with the initial
    // flag.
    if (on == _isOn) return;
    _isOn = on;
    if (checkMask) checkMask->SetActive(on);
}

} // namespace game
