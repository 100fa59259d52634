#pragma once
// One weather variant per level: when it starts, one of its objects, drawn
// at random, is switched on and the others off.
#include "engine/base/Object.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class WeatherFX : public engine::Component {
    ENGINE_COMPONENT(WeatherFX)

public:
    std::vector<engine::Ref<engine::GameObject>> weathers;

    /// Switches on entry `index` modulo the count (negative indices wrap too).
    void Set(int index);

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
