/*
 * Keeps one map for a list entry and hands it to MapDatas as the current map when the entry's
 * button is clicked.
 */
#include "ui/race/UIMapItem.h"

#include "engine/core/GameObject.h"

namespace game {

void UIMapItem::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(nameLabel);
    map.Remap(selectButton);
}

void UIMapItem::Awake() {
    if (engine::Button* button = selectButton.get()) {
        selectSubscription_ = button->onClick.Subscribe(this, &UIMapItem::SelectMap);
    }
}

void UIMapItem::UpdateData(const MapDatas::Map& map) {
    // Stored as a copy, so the entry does not depend on the caller's object afterwards.
    data = map;
    if (nameLabel) nameLabel->SetText(map.name);
    gameObject()->SetName(map.id);
}

void UIMapItem::SelectMap() {
    if (data) MapDatas::currentMap = data;
}

} // namespace game
