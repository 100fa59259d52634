/*
 * Connects two mode buttons to one shared map list. Awake subscribes whichever buttons are set,
 * Start hides the list, and a click goes through ShowMap, which hands over the mode and reveals
 * the list.
 */
#include "ui/race/UIShowRoom.h"

#include "engine/core/GameObject.h"
#include "gameplay/track/CarSelector.h"
#include "ui/race/MapSelector.h"

namespace game {

void UIShowRoom::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(carSelector);
    map.Remap(mapSelector);
    map.Remap(freeModeButton);
    map.Remap(careerModeButton);
}

void UIShowRoom::Awake() {
    if (engine::Button* button = freeModeButton.get()) {
        freeSubscription_ = button->onClick.Subscribe(this, [this] { ShowMap(MapDatas::Mode::Free); });
    }
    if (engine::Button* button = careerModeButton.get()) {
        careerSubscription_ = button->onClick.Subscribe(this, [this] { ShowMap(MapDatas::Mode::Career); });
    }
}

void UIShowRoom::Start() {
    if (MapSelector* selector = mapSelector.get()) selector->gameObject()->SetActive(false);
}

void UIShowRoom::ShowMap(MapDatas::Mode mode) {
    MapSelector* selector = mapSelector.get();
    if (!selector) return;
    // The mode is handed over first, so the list is not revealed with the previous mode's content.
    selector->Show(mode);
    selector->gameObject()->SetActive(true);
}

} // namespace game
