#pragma once
// The level objects of the maps ("Maps/<name>", built by gameplay/track).

namespace game {

/// Registers the level object builder ("Maps/<name>") with engine::Prefabs.
void RegisterLevelPrefabs();

} // namespace game
