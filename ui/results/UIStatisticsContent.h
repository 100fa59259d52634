#pragma once
// One row of the result table: an icon, a title and a value. It fades and
// slides in from an offset when filled; the player's row is highlighted and
// pops. Positions in UI units, durations in seconds.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

#include <string>

namespace game {

class UIStatisticsContent : public engine::Component {
    ENGINE_COMPONENT(UIStatisticsContent)

public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> target;
    engine::Ref<engine::Image> background;
    engine::Color colorPlayer{0, 1, 0, 1};
    engine::Color colorOther{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 originalPos;
    engine::Vector3 startPosOffset;
    engine::Vector3 startPos;

    /// An empty title deactivates the row; otherwise shows the texts and animates in.
    void FillData(const engine::SpritePtr& iconSprite, const std::string& titleText, const std::string& targetText,
                  bool isPlayer);

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
