/*
 * Keeps one process-wide table of 32 layer names and, for each layer, a 32-bit mask of the layers
 * it ignores. The static methods check indices and then read or write that table, which is built
 * on first use. Configure goes through the same setters as other callers, so built-in names stay
 * protected there too. The registrar at the end hands the reset to the process-state code.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <array>

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::kCount> names;
    std::array<std::uint32_t, PhysicsLayers::kCount> ignoreMask{};

    LayerTable() { Reset(); }

    // Sets or clears both directions, so the matrix stays symmetric and a lookup may use either
    // order. Ignoring 4 and 8 sets bit 8 in row 4 and bit 4 in row 8; a layer paired with itself
    // sets one bit twice.
    void SetIgnore(int a, int b, bool ignore) {
        if (ignore) {
            ignoreMask[a] |= 1u << b;
            ignoreMask[b] |= 1u << a;
        } else {
            ignoreMask[a] &= ~(1u << b);
            ignoreMask[b] &= ~(1u << a);
        }
    }

    void Reset() {
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        // Slot 3 stays unnamed and open to the game. BuiltIn must list the same indices as are
        // named here.
        names[4] = "Water";
        names[5] = "UI";
        ignoreMask = {};
    }
};

LayerTable& Layers() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

bool BuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

} // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
    if (name.empty()) return -1;
    const auto& names = Layers().names;
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) { return InRange(layer) ? Layers().names[layer] : std::string(); }

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

bool PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (!InRange(layer) || BuiltIn(layer)) return false;
    Layers().names[layer] = std::move(name);
    return true;
}

void PhysicsLayers::Configure(const PhysicsLayers::Table& table) {
    ResetToDefaults();
    for (const auto& named : table.names) {
        if (!SetLayerName(named.layer, named.name)) {
            Log::Error("[PhysicsLayers] layer " + std::to_string(named.layer) + " ('" + named.name +
                       "') is built in or out of range; not named");
        }
    }
    for (const auto& [a, b] : table.ignored) {
        if (!InRange(a) || !InRange(b)) {
            Log::Error("[PhysicsLayers] the pair " + std::to_string(a) + " and " + std::to_string(b) +
                       " is out of range; skipped");
            continue;
        }
        IgnoreLayerCollision(a, b);
    }
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) {
    // An index outside 0 to 31 counts as ignored, so Collides gives false for it and the shift
    // below stays within 32 bits.
    if (!InRange(a) || !InRange(b)) return true;
    return (Layers().ignoreMask[a] >> b) & 1u;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (InRange(a) && InRange(b)) Layers().SetIgnore(a, b, ignore);
}

void PhysicsLayers::ResetToDefaults() { Layers().Reset(); }

namespace {
const ProcessState::Registrar kPhysicsLayersReset{"engine::PhysicsLayers", &PhysicsLayers::ResetToDefaults};
} // namespace

} // namespace engine
