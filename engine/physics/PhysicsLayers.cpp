#include "engine/physics/PhysicsLayers.h"
#include "engine/base/ProcessState.h"

#include <array>

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::kCount> names;
    std::array<std::uint32_t, PhysicsLayers::kCount> ignoreMask{};

    LayerTable() { Reset(); }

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
        names[4] = "Water";
        names[5] = "UI";
        names[PhysicsLayers::Player] = "Player";
        names[PhysicsLayers::UnContactPlayer] = "UnContactPlayer";
        names[PhysicsLayers::Road] = "Road";
        names[PhysicsLayers::Traffic] = "Traffic";
        names[PhysicsLayers::Obstacle] = "Obstacle";
        names[PhysicsLayers::Effect] = "Effect";
        ignoreMask = {};
        for (int other : {PhysicsLayers::Player, PhysicsLayers::UnContactPlayer, PhysicsLayers::Traffic}) {
            SetIgnore(PhysicsLayers::UnContactPlayer, other, true);
        }
        for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
            const bool keeps = layer == PhysicsLayers::Default || layer == PhysicsLayers::Road ||
                               layer == PhysicsLayers::Obstacle;
            if (!keeps) SetIgnore(PhysicsLayers::Effect, layer, true);
        }
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

} // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) { return InRange(layer) ? Table().names[layer] : std::string(); }

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

bool PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (layer < 14 || layer >= kCount) return false;
    Table().names[layer] = std::move(name);
    return true;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) {
    if (!InRange(a) || !InRange(b)) return true;
    return (Table().ignoreMask[a] >> b) & 1u;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (InRange(a) && InRange(b)) Table().SetIgnore(a, b, ignore);
}

void PhysicsLayers::ResetToDefaults() { Table().Reset(); }

namespace {
const ProcessState::Registrar kPhysicsLayersReset{"engine::PhysicsLayers", &PhysicsLayers::ResetToDefaults};
} // namespace

} // namespace engine
