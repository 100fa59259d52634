#pragma once
// The on-screen driving controls of the race: one of several control
// schemes is switched on at a time and receives the controller's direction,
// brake and booster events.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

#include <cstdint>
#include <vector>

namespace game {

/// A control scheme of the driving controls.
class ICarUIController {
public:
    using DirectionEvent = engine::Event<engine::Vector2>;
    using BoolEvent = engine::Event<bool>;
    using BoosterEvent = engine::Event<>;
    virtual ~ICarUIController() = default;
    /// The events the scheme raises from now on.
    virtual void SetEvents(DirectionEvent* direction, BoolEvent* brake, BoosterEvent* booster) = 0;
    /// The scheme accelerates by itself.
    virtual bool isAcceleration() const = 0;
};

class GameplayInputController final : public engine::Component {
    ENGINE_COMPONENT(GameplayInputController)
public:
    enum class ControlStyle : std::int32_t { Type1 = 0, Type2 = 1, Type3 = 2 };

    static inline engine::Ref<GameplayInputController> instance;

    ControlStyle style = ControlStyle::Type1;
    /// Scheme components (each an ICarUIController), one per style.
    std::vector<engine::Ref<engine::Component>> carUIControllers;
    ICarUIController::DirectionEvent OnDirectionUpdate;
    ICarUIController::BoolEvent OnAccelerationEvent;
    ICarUIController::BoolEvent OnBrakeEvent;
    ICarUIController::BoosterEvent BoosterActive;
    /// The scheme switched on, or null.
    ICarUIController* currentController() const { return dynamic_cast<ICarUIController*>(current_.get()); }

    /// The latest direction and its change.
    engine::Vector2 axis() const { return axis_; }
    engine::Vector2 delta() const { return delta_; }

    /// Switches on scheme `style` alone; a style without a scheme is refused.
    void ChangeControlStype(ControlStyle style);
    static void SwitchStyle(ControlStyle style);

    void Awake() override;
    void Start() override { ChangeControlStype(style); }
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Ref<engine::Component> current_;
    engine::Subscription directionSubscription_;
    engine::Vector2 axis_;
    engine::Vector2 delta_;
};

} // namespace game
