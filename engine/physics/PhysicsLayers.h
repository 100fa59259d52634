#pragma once
// Named physics layers (0..31) and the matrix of which layers collide. A game
// object's `layer` is one of these indices; colliders read it every fixed step,
// so switching an object's layer at run time takes effect on the next step.
//
// Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; every pair collides. A game names the others and says
// which pairs never touch with Configure, at start-up.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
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
    /// Names a layer that is not built in; false for a built-in or out-of-range one.
    static bool SetLayerName(int layer, std::string name);

    /// A game's layers: the names of its own and the pairs that never touch.
    struct Table {
        struct Named {
            int layer;
            std::string name;
        };
        std::vector<Named> names;
        /// Layer indices; a layer may be paired with itself.
        std::vector<std::pair<int, int>> ignored;
    };
    /// Starts again from the built-in layers, then applies `table`. Naming a
    /// built-in or out-of-range layer, or pairing an out-of-range one, is logged
    /// and skipped.
    static void Configure(const Table& table);

    /// True when colliders on the two layers never touch.
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// True when the two layers collide (the inverse of the ignore flag).
    static bool Collides(int a, int b) { return !GetIgnoreLayerCollision(a, b); }
    /// Restores the built-in names and an all-colliding matrix (tests).
    static void ResetToDefaults();
};

} // namespace engine
