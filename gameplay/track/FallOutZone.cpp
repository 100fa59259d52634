/*
 * Adds a wide teleport box below the map by measuring the bounds of the centre line and appending
 * an ordinary object entry to the track data. The zone is then built like other objects, and its
 * visual is hidden afterwards.
 */
#include "gameplay/track/FallOutZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kZoneHeight = 20.0f;

bool HasFallOutZone(const engine::TrackData& data) {
    return std::any_of(data.objects.begin(), data.objects.end(),
                       [](const engine::TrackObject& o) { return o.name == kFallOutZoneName; });
}

} // namespace

engine::TrackData WithFallOutZone(engine::TrackData data) {
    // front() needs a point, and the name check means applying this twice adds only one zone.
    if (data.centreLine.empty() || HasFallOutZone(data)) return data;
    engine::Vector3 low = data.centreLine.front();
    engine::Vector3 high = low;
    for (const auto& p : data.centreLine) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // With the lowest point at 5, the top lies at -25 and the 20-metre box is centred at -35.
    const float top = low.y - kFallOutDepth;
    nlohmann::json entry = {
        {"type", "TeleportZone"},
        {"name", kFallOutZoneName},
        {"position", {0.5f * (low.x + high.x), top - 0.5f * kZoneHeight, 0.5f * (low.z + high.z)}},
        {"collider",
         {{"shape", "box"},
          {"size", {high.x - low.x + 2 * kFallOutReach, kZoneHeight, high.z - low.z + 2 * kFallOutReach}},
          {"trigger", true}}},
        {"settings", {{"playerOnly", false}}},
    };
    data.objects.push_back({kFallOutZoneName, std::move(entry)});
    return data;
}

void HideFallOutZone(engine::GameObject& objects) {
    engine::Transform* zone = objects.transform()->Find(kFallOutZoneName);
    engine::Transform* visual = zone ? zone->Find("Visual") : nullptr;
    // Only the visual child is switched off; the zone object and its trigger stay active.
    if (visual) visual->gameObject()->SetActive(false);
}

} // namespace game
