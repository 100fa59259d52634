#pragma once
// The race HUD's root: the level's name and description, and the progress,
// place and speed read-outs fed by the game statistics; a toggle hides part
// of the HUD.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Toggle.h"
#include "ui/race/RaceInfoWidgets.h"

#include <vector>

namespace game {

class UIInGame final : public engine::Component {
    ENGINE_COMPONENT(UIInGame)
public:
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Text> levelDescription;
    engine::Ref<UILevelProcess> levelProcess;
    engine::Ref<UISpeedInfo> speedInfo;
    engine::Ref<UIRankInfo> rankInfo;
    engine::Ref<engine::Toggle> hideUiToggle;
    /// What the toggle hides.
    std::vector<engine::Ref<engine::GameObject>> hideGOs;

    /// Hides (true) or shows every object of `hideGOs`.
    void ShowHideUI(bool isHide);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void OnProcessChanged(float value);
    void OnRankChanged(int value);
    void OnSpeedChanged(float value);
    void OnSpeedMaxChanged(float value);

    engine::Subscription stateSubscription_;
    engine::Subscription processSubscription_;
    engine::Subscription rankSubscription_;
    engine::Subscription speedSubscription_;
    engine::Subscription speedMaxSubscription_;
    engine::Subscription toggleSubscription_;
};

} // namespace game
