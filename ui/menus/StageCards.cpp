/*
 * Fills simple stage and level cards and turns a click into a new current stage or level. The
 * shared template does the work, and the two final classes supply only MakeCurrent. A card edits
 * the shared record itself: filling may unlock it, and a click clears its new-item mark.
 */
#include "ui/menus/StageCards.h"

#include "data/managers/DataManager.h"

namespace game {

namespace {

// Buttons below the card win over one on the card itself, which is only the fallback.
engine::Button* FirstButtonOf(const engine::GameObject& card) {
    for (const auto& child : card.children()) {
        if (auto* found = child->GetComponentInChildren<engine::Button>(true)) return found;
    }
    return card.GetComponent<engine::Button>();
}

} // namespace

template <typename T>
void UIStageCardBase<T>::Awake() {
    if (!button) button = FirstButtonOf(*gameObject());
    if (button) clickSubscription_ = button->onClick.Subscribe([this] { OnClick(); });
}

template <typename T>
void UIStageCardBase<T>::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(button);
    map.Remap(thumbnail);
    map.Remap(title);
    map.Remap(iconNotice);
    map.Remap(iconLock);
}

template <typename T>
std::shared_ptr<UserData> UIStageCardBase<T>::userData() const {
    return DataManager::UserData;
}

template <typename T>
void UIStageCardBase<T>::FillData(const std::shared_ptr<T>& item) {
    // A null item refills the card from the record it already has.
    if (item) data = item;
    if (!data) return;
    T& record = *data;
    gameObject()->SetName(record.name);
    if (thumbnail && !record.thumbnail.empty()) thumbnail->SetSprite(engine::Sprite::Create(record.thumbnail));
    if (title) title->SetText(record.name);
    const auto user = userData();
    // Without a profile the player counts as level 1. The level rule only ever unlocks; it never
    // locks a record again.
    const int playerLevel = user ? user->levelData.level() : 1;
    if (record.unlock == CurrencyType::Level && record.unlockPrice < playerLevel) record.isUnlocked = true;
    if (iconNotice) iconNotice->SetActive(record.count < 0);
    if (iconLock) iconLock->SetActive(!record.isUnlocked);
}

template <typename T>
void UIStageCardBase<T>::OnClick() {
    if (!data) return;
    // A negative count marks a new item. The marker icon itself changes only at the next FillData.
    if (data->count < 0) data->count = 0;
    // The current item is set before the event, so listeners already see the new choice.
    MakeCurrent(data);
    OnSelected.Invoke(this);
}

void UIStage::MakeCurrent(const std::shared_ptr<Stage>& stage) {
    if (DataManager::StageDatas) DataManager::StageDatas->SetCurrent(stage);
}

void UILevel::MakeCurrent(const std::shared_ptr<StageLevel>& level) {
    if (DataManager::StageDatas) DataManager::StageDatas->SetCurrentLevel(level);
}

// The template's members are defined in this source file, so each type used for a card needs its
// instantiation here to link.
template class UIStageCardBase<Stage>;
template class UIStageCardBase<StageLevel>;

} // namespace game
