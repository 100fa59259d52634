#pragma once
// The mini map as the race registers its cars on it. Until the map views
// exist it shows nothing.
#include "engine/base/Object.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MiniMapController final : public engine::Component {
    ENGINE_COMPONENT(MiniMapController)
public:
    static inline engine::Ref<MiniMapController> instance;

    /// Follows a car on the map: the player's track or an opponent's.
    void RegisterTrack(engine::Transform* /*car*/, bool /*isPlayer*/) {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

} // namespace game
