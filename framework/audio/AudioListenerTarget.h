#pragma once
// Places the audio listener: under the music node in the menu, behind the race
// camera (at `distance`) once a race is ready. It survives scene changes, and
// is moved back under its persistent parent before a scene that holds its
// current parent unloads, so it is never destroyed with a race scene.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "framework/core/GameState.h"

#include <any>

namespace engine {
class Scene;
}

namespace Base {

class AudioListenerTarget : public engine::Component {
    ENGINE_COMPONENT(AudioListenerTarget)

public:
    /// Offset from the race camera, metres.
    engine::Vector3 distance{0.0f, 1.0f, 3.0f};

    void OnGameStateChanged(GameState current, GameState last, const std::any& data);
    /// Moves the listener out of `scene` when its parent lives there.
    void OnSceneUnloading(engine::Scene& scene);

    void Awake() override;

private:
    engine::Subscription stateSubscription_;
    void Follow(engine::Transform* parent, engine::Vector3 localPosition);
};

} // namespace Base
