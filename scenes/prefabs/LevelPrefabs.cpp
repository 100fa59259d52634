/*
 * Builds the level list popup: a row of mode tabs, a sideways scrolling grid and one sleeping card
 * to copy. BuildLevelPopup creates everything under a single animated panel and stores the
 * references on the popup component, which later fills the list from the card template. The
 * content's width, cell size and pivot depend on each other and are worked out from shared
 * constants.
 */
#include "scenes/prefabs/LevelPrefabs.h"

#include "engine/runtime/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/menus/PopupStageLevel.h"

#include <string>

namespace game::prefabs {

using namespace ui_parts;

namespace {

// The card is switched off before its component is added, so the template itself never shows. Its
// parts sit under an inner content object, apart from the root that carries the button and the
// canvas group.
UISelectStageLevel* LevelCardTemplate(engine::Transform* parent) {
    engine::GameObject* root = Rect("uiSelectLevel", parent, {300, 420});
    root->SetActive(false); // copies wake on their own
    auto* card = root->AddComponent<UISelectStageLevel>();
    card->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<engine::Image>();
    card->button = root->AddComponent<engine::Button>();
    engine::Transform* content = Rect("contentTransform", root->transform(), {300, 420})->transform();
    card->contentTransform = content;
    card->thumbnail = Picture("thumbnail", content, {280, 160});
    card->levelName = Label("levelName", content);
    card->modeName = Label("modeName", content);
    card->lockObject = Rect("lockObject", content, {64, 64});
    card->buttonAdsTrial = ButtonWithLabel("buttonAdsTrial", content, "TRY 24H");
    card->winRate = Label("winRate", content);
    card->bestScore = Label("bestScore", content);
    card->iconMode = Picture("iconMode", content, {48, 48});
    card->iconRank = Picture("iconRank", content, {120, 32});
    // Field and sprite names do not always agree: iconTrial uses "mode_stunt", iconDestroy
    // "mode_boomb", iconJump "mode_fly" and iconPvp "mode_race". Go by the field when choosing a
    // picture.
    card->iconTime = engine::Sprite::Create("mode_time");
    card->iconTrial = engine::Sprite::Create("mode_stunt");
    card->iconDestroy = engine::Sprite::Create("mode_boomb");
    card->iconJump = engine::Sprite::Create("mode_fly");
    card->iconPvp = engine::Sprite::Create("mode_race");
    card->iconFree = engine::Sprite::Create("mode_free");
    // The upper bound is included, so four sprites are stored and the index equals the rank:
    // iconRanks[2] is "rank_2".
    for (int rank = 0; rank <= 3; ++rank)
        card->iconRanks.push_back(engine::Sprite::Create("rank_" + std::to_string(rank)));
    return card;
}

} // namespace

PopupStageLevel* BuildLevelPopup(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kLevelPopup, parent);
    engine::Transform* panel = anim->transform();
    auto* popup = anim->gameObject()->AddComponent<PopupStageLevel>();
    popup->anim = anim;
    engine::GameObject* tabs = Rect("toggleGroup", panel, {1000, 80});
    popup->toggleGroup = tabs->AddComponent<engine::ToggleGroup>();
    // All six toggles below join this one group; a tab left out of it would switch independently
    // of the rest.
    engine::ToggleGroup* group = popup->toggleGroup.get();
    popup->timeToggle = Toggle(names::kTimeTab, tabs->transform(), group);
    popup->destroyToggle = Toggle(names::kDestroyTab, tabs->transform(), group);
    popup->trialToggle = Toggle(names::kTrialTab, tabs->transform(), group);
    popup->jumpToggle = Toggle(names::kJumpTab, tabs->transform(), group);
    popup->pvpToggle = Toggle(names::kPvpTab, tabs->transform(), group);
    popup->allToggle = Toggle(names::kAllModesTab, tabs->transform(), group);
    engine::GameObject* viewport = Rect("scrollRect", panel, {1080, 460});
    popup->scrollRect = viewport->AddComponent<engine::ScrollRect>();
    popup->scrollRect->vertical = false;
    constexpr float kContentWidth = 8000.0f;
    constexpr float kCellWidth = 300.0f;
    // With gaps of 20, the width holds 25 cards: 25 x 300 + 24 x 20 = 7980, while a 26th would
    // need 8300. The pivot set below comes to 150 / 8000 = 0.01875 of the width, the middle of the
    // first cell, and follows if either constant changes.
    engine::GameObject* content = Rect("contentView", viewport->transform(), {kContentWidth, 440});
    // The content's pivot is the middle of its first cell, so at scroll 0 the
    // first card stands in the middle of the view (the popup scrolls by whole
    // cells to bring the current card there).
    content->GetComponent<engine::RectTransform>()->SetPivot({0.5f * kCellWidth / kContentWidth, 0.5f});
    popup->scrollRect->content = content->GetComponent<engine::RectTransform>();
    popup->gridLayout = content->AddComponent<engine::GridLayoutGroup>();
    // The cell size equals the root size in LevelCardTemplate, 300 x 420. Together with the gap,
    // one step from card to card is 320.
    popup->gridLayout->cellSize = {kCellWidth, 420};
    popup->gridLayout->spacing = {20, 0};
    popup->gridLayout->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    popup->gridLayout->constraintCount = 1;
    // Both fields refer to the same content transform.
    popup->contentView = content->transform();
    popup->initTransform = content->transform();
    // The edge markers belong to the panel, not the scrolled content, so they keep their places,
    // 800 apart, while the cards move.
    auto* start = Rect("startTransform", panel, {1, 1});
    start->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-400, 0});
    auto* end = Rect("endTransform", panel, {1, 1});
    end->GetComponent<engine::RectTransform>()->SetAnchoredPosition({400, 0});
    popup->startTransform = start->transform();
    popup->endTransform = end->transform();
    // Parented to the panel and not to the grid's content, so the sleeping template never counts
    // as a card of the list.
    popup->uiSelectLevel = LevelCardTemplate(panel);
    return popup;
}

} // namespace game::prefabs
