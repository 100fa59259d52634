#pragma once
// Recolours a set of materials when a button is pressed: each material's
// "_DiffuseColor" goes to `color` and a 0.5 s colour tween runs from the
// colour it had to `color`. Materials are no engine objects, so the tweens
// are keyed by an id of this component and stopped with it.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Material;
} // namespace engine

namespace game {

class ButtonColor : public engine::Component {
    ENGINE_COMPONENT(ButtonColor)

public:
    static constexpr float kTweenSeconds = 0.5f;

    engine::Ref<engine::Button> button;
    engine::Color color = engine::Color::white();
    std::vector<std::shared_ptr<engine::Material>> materials;

    /// The id of this component's colour tweens.
    std::string tweenId() const;
    void Recolour();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription click_;
};

} // namespace game
