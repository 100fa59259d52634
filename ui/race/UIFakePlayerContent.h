#pragma once
// One row of the animated opponent ranking: flag, name and place. Enabled, it
// waits transparent at its start position; filled, it fades in and moves back
// to where it was placed, and the player's own row then pulses larger.
// Times in seconds, positions local.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

struct FakePlayerBase;

class UIFakePlayerContent final : public engine::Component {
    ENGINE_COMPONENT(UIFakePlayerContent)
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> displayName;
    engine::Ref<engine::GameObject> rankGroup;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Image> background;
    engine::Color colorPlayer{0, 1, 0, 1};
    engine::Color colorOther{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 originalPos;
    engine::Vector3 startPosOffset;
    engine::Vector3 startPos;

    void FillData(const FakePlayerBase& profile);

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void StopTweens();
};

} // namespace game
