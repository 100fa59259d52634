#pragma once
// The navigation mesh of a level: installed when the level object wakes,
// removed with it (unless another level's mesh replaced it meanwhile).
#include "engine/core/Component.h"

#include <memory>

namespace engine {
class NavMesh;
}

namespace game {

class LevelNavMesh final : public engine::Component {
    ENGINE_COMPONENT(LevelNavMesh)

public:
    std::shared_ptr<engine::NavMesh> mesh;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
