#pragma once
// Advances the camera brain on demand: the player rig calls it late in each
// frame, after every per-frame update, so the view follows where the cars
// ended the frame.
#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"

namespace game {

class CameraUpdate final : public engine::Component {
    ENGINE_COMPONENT(CameraUpdate)

public:
    engine::Ref<engine::CameraBrain> brain;

    void UpdateCamera() {
        if (engine::CameraBrain* b = brain.get()) b->ManualUpdate();
    }
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(brain); }
};

} // namespace game
