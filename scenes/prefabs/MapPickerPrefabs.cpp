/*
 * Builds the showroom's two mode buttons and the map list, and links them through the UIShowRoom
 * component. The list holds a one-row scrolling grid and a sleeping entry that serves as the
 * pattern for the real ones.
 */
#include "scenes/prefabs/MapPickerPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/race/MapSelector.h"
#include "ui/race/UIMapItem.h"
#include "ui/race/UIShowRoom.h"

namespace game::prefabs {

using namespace ui_parts;

namespace {

// Used for the entry's root, the grid's cells and the content's height, so changing it here keeps
// all three in step.
constexpr engine::Vector2 kEntrySize{320, 200};

UIMapItem* BuildEntryTemplate(engine::Transform* parent) {
    engine::GameObject* root = Rect(names::kMapItem, parent, kEntrySize);
    root->SetActive(false); // the template stays asleep: its copies wake on their own
    root->AddComponent<engine::Image>();
    auto* entry = root->AddComponent<UIMapItem>();
    // The button sits on the entry's root, so the whole 320 x 200 area is the click target.
    entry->selectButton = root->AddComponent<engine::Button>();
    entry->nameLabel = Label("nameLabel", root->transform());
    return entry;
}

MapSelector* BuildMapList(engine::Transform* parent) {
    engine::GameObject* root = Rect(names::kMapSelector, parent, {1080, 600});
    auto* selector = root->AddComponent<MapSelector>();
    selector->modeLabel = Label(names::kMapModeLabel, root->transform());
    engine::GameObject* viewport = Rect("scrollMap", root->transform(), {1080, 400});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // Cells of 320 with gaps of 20 mean that five entries take 5 x 320 + 4 x 20 = 1680 of the 2000
    // width.
    engine::GameObject* content = Rect("itemContainer", viewport->transform(), {2000, kEntrySize.y});
    scroll->content = content->GetComponent<engine::RectTransform>();
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kEntrySize;
    grid->spacing = {20, 0};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    selector->scrollMap = scroll;
    selector->itemContainer = content->transform();
    // Placed beside the viewport and not in itemContainer, so the template takes no cell in the
    // grid.
    selector->itemPrefab = BuildEntryTemplate(root->transform());
    return selector;
}

} // namespace

// Only creates and connects the parts; the buttons get no click action here, so UIShowRoom has to
// react to them through its fields.
UIShowRoom* BuildMapPickers(engine::Transform* parent) {
    engine::GameObject* root = Rect("ShowRoomMaps", parent, {1080, 900});
    auto* showRoom = root->AddComponent<UIShowRoom>();
    showRoom->freeModeButton = ButtonWithLabel(names::kFreeModeButton, root->transform(), "FREE");
    showRoom->careerModeButton = ButtonWithLabel(names::kCareerModeButton, root->transform(), "CAREER");
    showRoom->mapSelector = BuildMapList(root->transform());
    return showRoom;
}

} // namespace game::prefabs
