#pragma once
// The level objects of the maps ("Maps/<name>", built by gameplay/track),
// with the map's city traffic when it has any (gameplay/traffic).

namespace game {

/// Registers the level object builder ("Maps/<name>") with engine::Prefabs.
void RegisterLevelPrefabs();

} // namespace game
