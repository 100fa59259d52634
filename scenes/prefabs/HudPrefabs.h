#pragma once
// The race HUD canvas of the gameplay scene: level name and progress, place
// and speed, the countdown (3, 2, 1 a second apart, then GO, which gives the
// car its start controls), the dashboard with its buttons and the teleport
// counter, the lap counter, the announcement toast and the nitro and shield
// bars. Objects players press or read are named in PressableNames.h. The
// bars' boost buttons and pedals belong to the driving controls, which wire
// them.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr const char* kHudCanvasPrefab = "UI/HudCanvas";

/// Builds the template; its root, named as in PressableNames.h, carries the canvas and `UIInGame`.
engine::GameObject* BuildHudCanvas(const std::string& templateName);
void RegisterHudPrefabs();

} // namespace game
