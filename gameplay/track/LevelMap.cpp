#include "gameplay/track/LevelMap.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/ai/WayPointContainer.h"

#include <algorithm>

namespace game {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kDirectionEpsilon = 1e-5f;
}

void LevelMap::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& t : checkPoints) map.Remap(t);
    for (auto& t : startPositions) map.Remap(t);
    map.Remap(waypoints);
    map.Remap(centerPosition);
}

void LevelMap::Init() {
    Vector3 sum, forwards;
    int active = 0;
    for (const auto& slot : startPositions) {
        if (!slot || !slot->gameObject()->activeSelf()) continue;
        sum += slot->position();
        forwards += slot->forward();
        ++active;
    }
    if (active == 0 || !centerPosition) return;
    centerPosition->SetPosition(sum / static_cast<float>(active));
    const Vector3 facing = forwards.magnitude() > kDirectionEpsilon ? forwards.normalized() : Vector3::zero();
    if (facing.sqrMagnitude() > 0) centerPosition->SetForward(facing);
}

// The player takes slot 3 in a grid of four or more cars, slot 0 in a grid of
// two or three, and the midpoint of slots 0 and 1 (facing as slot 0, taking
// neither) when it races alone on a map of two slots or more. Every other car
// takes the first slot left.
Vector3 LevelMap::GetStartPosition(Quaternion& rotation, int carCount, bool isPlayer) {
    std::erase_if(startPositions, [](const engine::Ref<Transform>& t) { return !t; });
    const int left = static_cast<int>(startPositions.size());
    if (left == 0) {
        engine::Log::Warning("[LevelMap] no start slot left: the car starts at the centre of the grid");
        rotation = centerPosition ? centerPosition->rotation() : Quaternion::identity();
        return centerPosition ? centerPosition->position() : Vector3::zero();
    }
    std::size_t index = 0;
    if (isPlayer) {
        const int n = std::min(carCount, left);
        if (n >= 4) {
            index = 3;
        } else if (n == 1 && left >= 2) {
            rotation = startPositions[0]->rotation();
            return (startPositions[0]->position() + startPositions[1]->position()) * 0.5f;
        }
    }
    Transform* slot = startPositions[index].get();
    startPositions.erase(startPositions.begin() + static_cast<std::ptrdiff_t>(index));
    rotation = slot->rotation();
    return slot->position();
}

} // namespace game
