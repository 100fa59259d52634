#pragma once
// One card of the level list: the level's number, picture, mode, best record,
// star rank and win/play count, its lock, and the button that opens a locked
// level for a day by watching a video.
#include "data/stages/StageDatas.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"

#include <memory>
#include <vector>

namespace game {

class UISelectStageLevel final : public engine::Component {
    ENGINE_COMPONENT(UISelectStageLevel)

public:
    engine::Ref<engine::Transform> contentTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> modeName;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Button> buttonAdsTrial;
    engine::Ref<engine::Text> winRate;
    engine::Ref<engine::Image> iconMode;
    engine::SpritePtr iconTime;
    engine::SpritePtr iconTrial;
    engine::SpritePtr iconDestroy;
    engine::SpritePtr iconJump;
    engine::SpritePtr iconPvp;
    engine::SpritePtr iconFree;
    engine::Ref<engine::Text> bestScore;
    engine::Ref<engine::Image> iconRank;
    /// Pictures for ranks 0 to 3.
    std::vector<engine::SpritePtr> iconRanks;
    std::shared_ptr<StageLevel> data;

    void InitData(const std::shared_ptr<StageLevel>& level);
    void FillData(bool showGameModeInfo);
    void SetActive(bool active) { gameObject()->SetActive(active); }
    GameMode mode() const { return data ? data->mode : GameMode::All; }
    bool isCanPlay() const;
    bool isCanTrial() const;
    /// The card's click: plays the level when it can be played.
    void OnSelected();
    /// Opens the level for a day after a watched video, then plays it.
    void AdsTrialClick();

    /// Chooses `level`: plays it when it can be played, else the notice.
    static void Choose(const std::shared_ptr<StageLevel>& level);
    /// What a watched trial video grants: the level opens for 24 hours of
    /// local time and plays at once.
    static void GrantTrial(const std::shared_ptr<StageLevel>& level);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// Locks the level when the level before it over all modes is not passed.
    bool ApplyLock(StageLevel& level);
    void FillRecord(const StageLevel& level);
    void FillMode(const StageLevel& level, bool showGameModeInfo);
    engine::SpritePtr IconOf(GameMode mode) const;

    engine::Subscription clickToken_;
    engine::Subscription trialToken_;
};

/// The text a card shows for a mode ("RACE" for Pvp, ...); empty for none.
std::string ModeCardText(GameMode mode);

} // namespace game
