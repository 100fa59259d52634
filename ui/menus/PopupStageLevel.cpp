/*
 * Builds the level cards once, filters them by game mode and slides the list to the current level.
 * Show drives the sequence: InitData creates the cards when the animation starts, and FillData
 * applies the filter when it completes. A tab click stores its mode and calls FillData directly.
 * FillData decides which cards are active, and both ScrollToCurrent and LateUpdate rely on those
 * active flags, so filtering has to come before scrolling.
 */
#include "ui/menus/PopupStageLevel.h"

#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "framework/core/GameStateManager.h"
#include "ui/common/ScrollListMotion.h"

#include <algorithm>

namespace game {

namespace {

// Stands both for the stored "all" tab and, as the default of the preference read, for no stored
// tab.
constexpr int kAllModes = static_cast<int>(GameMode::All);

// The range test relies on Time to Free being consecutive values in the enum; All is tested
// separately, so it may lie outside that range.
bool IsKnownMode(int value) {
    return (value >= static_cast<int>(GameMode::Time) && value <= static_cast<int>(GameMode::Free)) ||
           value == kAllModes;
}

} // namespace

void PopupStageLevel::Awake() {
    instance_ = engine::Ref<PopupStageLevel>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    for (auto [toggle, mode] : Tabs()) {
        // A structured binding cannot be captured portably by a lambda before C++20, hence the
        // plain copy.
        const GameMode tab = mode;
        tabSubscriptions_.push_back(toggle->onValueChanged.Subscribe([this, tab](bool on) {
            // Switching tabs can report the old toggle going off as well as the new one going on;
            // only the one going on may store its mode and refill the list.
            if (!on) return;
            SetGameMode(tab);
            FillData(tab);
        }));
    }
    // One step is a cell plus the gap after it: a cell of 300 with a spacing of 20 gives 320.
    // Without a layout the default width stays.
    if (gridLayout) gridItemWidth = gridLayout->cellSize.x + gridLayout->spacing.x;
    stateToken_ = Base::GameStateManager::OnGameStateChanged.Subscribe(this, &PopupStageLevel::OnGameStateChanged);
}

// The state event is static and outlives this popup, so the subscription holding its pointer must
// end here.
void PopupStageLevel::OnDestroy() { stateToken_.Reset(); }

void PopupStageLevel::OnEnable() {
    const GameMode filter = gameMode();
    for (auto [toggle, mode] : Tabs()) {
        // Marking the tab without a notification keeps the handler from Awake from storing the
        // preference and refilling the cards just because the popup was enabled.
        if (mode == filter) toggle->SetIsOnWithoutNotify(true);
    }
}

void PopupStageLevel::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(uiSelectLevel);
    for (auto* t : {&initTransform, &startTransform, &endTransform, &contentView}) map.Remap(*t);
    map.Remap(toggleGroup);
    for (auto* t : {&timeToggle, &trialToggle, &destroyToggle, &jumpToggle, &pvpToggle, &allToggle}) map.Remap(*t);
    map.Remap(scrollRect);
    map.Remap(gridLayout);
}

// Pairs the toggles that are present with their modes. Missing ones are left out, so callers may
// use the pointers without a null test.
std::vector<std::pair<engine::Toggle*, GameMode>> PopupStageLevel::Tabs() const {
    std::vector<std::pair<engine::Toggle*, GameMode>> tabs;
    const std::pair<const engine::Ref<engine::Toggle>*, GameMode> all[] = {
        {&timeToggle, GameMode::Time}, {&destroyToggle, GameMode::Destroy}, {&trialToggle, GameMode::Trial},
        {&jumpToggle, GameMode::Jump}, {&pvpToggle, GameMode::Pvp},         {&allToggle, GameMode::All}};
    for (const auto& [ref, mode] : all) {
        if (engine::Toggle* toggle = ref->get()) tabs.emplace_back(toggle, mode);
    }
    return tabs;
}

// Choose already hides the list before it starts a race; this also closes it when the Init state
// is reached in another way.
void PopupStageLevel::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    if (current == Base::GameState::Init) Hide();
}

// Reading the filter also shows or hides the tab row and refreshes _gameMode, so it is more than a
// getter. Without tabs the stored preference is neither read nor changed.
GameMode PopupStageLevel::gameMode() {
    if (toggleGroup) toggleGroup->gameObject()->SetActive(showTab);
    if (!showTab) return _gameMode = GameMode::All;
    int stored = engine::PlayerPrefs::GetInt(kGameModeKey, kAllModes);
    if (!IsKnownMode(stored)) {
        engine::Log::Warning("[PopupStageLevel] unknown stored \"gameMode\" " + std::to_string(stored) +
                             " read as missing");
        stored = kAllModes;
    }
    // No tab stored yet (and the stored "all") open on the races.
    return _gameMode = stored == kAllModes ? GameMode::Pvp : static_cast<GameMode>(stored);
}

// Changes only the preference, not _gameMode or the cards; the tab handler therefore calls
// FillData right after it.
void PopupStageLevel::SetGameMode(GameMode mode) {
    engine::PlayerPrefs::SetInt(kGameModeKey, static_cast<int>(mode));
    engine::PlayerPrefs::Save();
}

void PopupStageLevel::Show(Callback onShowStart, Callback onShowCompelte) {
    PopupStageLevel* popup = instance();
    if (!popup || !popup->anim) return;
    // The animation callbacks run later and may find the popup destroyed, so they hold a reference
    // and test it after the caller's own callback has run.
    engine::Ref<PopupStageLevel> self(popup);
    popup->anim->Show(
        [self, onShowStart = std::move(onShowStart)] {
            if (onShowStart) onShowStart();
            if (PopupStageLevel* live = self.get()) live->InitData();
        },
        [self, onShowCompelte = std::move(onShowCompelte)] {
            if (onShowCompelte) onShowCompelte();
            if (PopupStageLevel* live = self.get()) live->FillData(live->gameMode());
        });
}

void PopupStageLevel::Hide(Callback onHide) {
    PopupStageLevel* popup = instance();
    if (popup && popup->anim) popup->anim->Hide(std::move(onHide));
}

void PopupStageLevel::InitData() {
    // Existing cards are kept for later shows. When the template or the stage data is absent the
    // list stays empty, so the next Show tries again.
    if (!uiList.empty() || !uiSelectLevel || !DataManager::StageDatas) return;
    for (const auto& stage : DataManager::StageDatas->list) {
        for (const auto& level : stage->levels) {
            engine::GameObject* copy = engine::Instantiate(uiSelectLevel->gameObject(), initTransform.get());
            // The template is kept inactive, so each copy has to be switched on. On the first show
            // all cards stay visible until FillData applies the filter.
            copy->SetActive(true);
            auto* card = copy->GetComponent<UISelectStageLevel>();
            card->InitData(level);
            uiList.emplace_back(card);
        }
    }
}

void PopupStageLevel::FillData(GameMode filter) {
    for (auto& ref : uiList) {
        UISelectStageLevel* card = ref.get();
        if (!card) continue;
        const bool shown = filter == GameMode::All || card->mode() == filter;
        card->SetActive(shown);
        // Hidden cards are not refreshed; they catch up with changed locks and records when a
        // filter shows them again.
        if (shown) card->FillData(true);
    }
    ScrollToCurrent();
}

void PopupStageLevel::ScrollToCurrent() {
    auto level = DataManager::StageDatas ? DataManager::StageDatas->currentLevel() : nullptr;
    engine::Transform* content = contentView.get();
    if (!level || !content) return;
    // The current card's place among the cards shown; none when it is filtered out.
    int position = 0;
    bool found = false;
    for (auto& ref : uiList) {
        UISelectStageLevel* card = ref.get();
        if (!card || !card->gameObject()->activeSelf()) continue;
        // Levels are matched by identity, not by id, so the current level must be the same shared
        // object the card was given.
        if (card->data == level) {
            found = true;
            break;
        }
        ++position;
    }
    if (!found) return;
    const float distance = gridItemWidth * static_cast<float>(position);
    // An earlier slide still running would pull the content against the new one.
    engine::Tweens::Kill(content);
    const engine::Vector3 at = content->localPosition();
    // For the fourth shown card and a step of 200 the distance is 600: the content is put at x
    // 3000 and slides to -600, with 0.6 as the last argument. That argument stays at 0.125 for
    // short distances and at 1 from a distance of 1000.
    content->SetLocalPosition({5.0f * distance, at.y, at.z});
    SlideContent(scrollRect.get(), *content, -distance, std::clamp(0.001f * distance, 0.125f, 1.0f));
}

// Reads the two band markers again on each call, so a moved band takes effect at once, and passes
// the active cards to the edge effect.
void PopupStageLevel::LateUpdate() {
    if (!startTransform || !endTransform) return;
    const float s = startTransform->position().x;
    const float e = endTransform->position().x;
    for (auto& ref : uiList) {
        UISelectStageLevel* card = ref.get();
        if (!card || !card->gameObject()->activeSelf()) continue;
        ApplyEdgeEffect({card->transform(), card->canvasGroup.get(), card->contentTransform.get()}, s, e, minScale);
    }
}

} // namespace game
