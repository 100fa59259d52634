/*
 * Picks an index in Start and lets Set activate that object; an empty list changes nothing.
 */
#include "gameplay/effects/WeatherFX.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"

namespace game {

void WeatherFX::Start() {
    if (!weathers.empty()) Set(engine::Random::Range(0, static_cast<int>(weathers.size())));
}

void WeatherFX::Set(int index) {
    if (weathers.empty()) return;
    const int count = static_cast<int>(weathers.size());
    // The remainder keeps the dividend's sign in C++, so `count` is added: with 3 entries, -1
    // becomes 2.
    const int chosen = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* weather = weathers[static_cast<std::size_t>(i)].get()) weather->SetActive(i == chosen);
    }
}

void WeatherFX::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& weather : weathers) map.Remap(weather);
}

} // namespace game
