#pragma once
// The player-level bar: the progress bar filled with the player's level
// record; a due level-up is applied when the fill completes and the bar fills
// again, so several level-ups play one after another.
#include "framework/items/LevelData.h"
#include "ui/race/UIProcess.h"

namespace game {

class UIPlayerLevel final : public UIProcess {
    ENGINE_COMPONENT(UIPlayerLevel)

public:
    static UIPlayerLevel* instance() { return instance_.get(); }
    /// The player's level progress; 0 without a profile.
    static float Process();
    /// Stores a different progress and refreshes the bar.
    static void SetProcess(float value);

    void OnPlayerDataChanged(LevelData* levelData);

    void Awake() override;

private:
    void Fill(LevelData* levelData, int levelUpsLeft);

    engine::Subscription loadedSubscription_;
    static inline engine::Ref<UIPlayerLevel> instance_;
};

} // namespace game
