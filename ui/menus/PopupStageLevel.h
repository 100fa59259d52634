#pragma once
// The level list: one card for every level of every stage in one horizontal
// scroll list, filtered by game mode with a row of mode tabs (the last tab is
// kept in the stored preference "gameMode"). Choosing a playable card starts
// the race through the loading screen.
#include "data/stages/GameMode.h"
#include "engine/core/Component.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Toggle.h"
#include "framework/core/GameState.h"
#include "framework/uianim/UIAnim.h"
#include "ui/menus/UISelectStageLevel.h"

#include <any>
#include <functional>
#include <vector>

namespace game {

class PopupStageLevel final : public engine::Component {
    ENGINE_COMPONENT(PopupStageLevel)

public:
    using Callback = std::function<void()>;
    static constexpr const char* kGameModeKey = "gameMode";

    engine::Ref<Base::UIAnim> anim;
    /// Whether the mode tabs are shown and used as the filter.
    bool showTab = true;
    /// The card template copied for each level (kept inactive).
    engine::Ref<UISelectStageLevel> uiSelectLevel;
    engine::Ref<engine::Transform> initTransform;
    GameMode _gameMode = GameMode::All;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::Toggle> timeToggle;
    engine::Ref<engine::Toggle> trialToggle;
    engine::Ref<engine::Toggle> destroyToggle;
    engine::Ref<engine::Toggle> jumpToggle;
    engine::Ref<engine::Toggle> pvpToggle;
    engine::Ref<engine::Toggle> allToggle;
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> contentView;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    /// Width of one card step, canvas units.
    float gridItemWidth = 200.0f;
    /// Smallest scale of a card outside the visible band.
    float minScale = 0.0f;
    std::vector<engine::Ref<UISelectStageLevel>> uiList;

    static PopupStageLevel* instance() { return instance_.get(); }
    static void Show(Callback onShowStart = {}, Callback onShowCompelte = {});
    static void Hide(Callback onHide = {});

    /// The filter: the stored tab (none or an unknown value reads as RACE), or
    /// every mode without tabs.
    GameMode gameMode();
    /// Stores the tab and saves the preferences at once.
    void SetGameMode(GameMode mode);

    /// Builds the cards once.
    void InitData();
    /// Shows the cards of `filter` and scrolls to the current level.
    void FillData(GameMode filter);
    void UpdateData(const std::shared_ptr<StageLevel>&) {}
    void ResetData() {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    std::vector<std::pair<engine::Toggle*, GameMode>> Tabs() const;
    void ScrollToCurrent();
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);

    engine::Subscription stateToken_;
    std::vector<engine::Subscription> tabSubscriptions_;
    static inline engine::Ref<PopupStageLevel> instance_;
};

} // namespace game
