#pragma once
// Named physics layers (0..31) and the matrix of which layers collide. A game
// object's `layer` is one of these indices; colliders read it every fixed step,
// so switching an object's layer at run time takes effect on the next step.
//
// Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI", 8 "Player", 9 "UnContactPlayer", 10 "Road",
// 11 "Traffic", 12 "Obstacle", 13 "Effect".
// Built-in matrix: "UnContactPlayer" collides with neither "Player",
// "UnContactPlayer" nor "Traffic" (a car passes through other cars while it
// recovers); "Effect" collides only with "Default", "Road" and "Obstacle".
// Every other pair collides.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Player = 8;
    static constexpr int UnContactPlayer = 9;
    static constexpr int Road = 10;
    static constexpr int Traffic = 11;
    static constexpr int Obstacle = 12;
    static constexpr int Effect = 13;
    /// Every layer.
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// Every layer but "Ignore Raycast": the mask queries use by default.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << IgnoreRaycast);

    /// Index of a named layer, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, "" for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    /// Mask with the bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Names a free layer (index 14..31) for a game; false when out of range.
    static bool SetLayerName(int layer, std::string name);

    /// True when colliders on the two layers never touch.
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// True when the two layers collide (the inverse of the ignore flag).
    static bool Collides(int a, int b) { return !GetIgnoreLayerCollision(a, b); }
    /// Restores the built-in names and matrix (tests).
    static void ResetToDefaults();
};

} // namespace engine
