#pragma once
// The traffic network of a level: one point per place a traffic car drives
// to, each with the points a car may take next.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace game {

struct TrafficPointData {
    /// Position and forward axis of the point.
    engine::Ref<engine::Transform> point;
    /// Indices, into the network's list, of the points a car may drive to next.
    std::vector<int> forwardConnect;
};

class CityPointController final : public engine::Component {
    ENGINE_COMPONENT(CityPointController)

public:
    std::vector<TrafficPointData> trafficPointDatas;

    void RemapReferences(const engine::ObjectRemap& map) override {
        for (TrafficPointData& data : trafficPointDatas) map.Remap(data.point);
    }
};

} // namespace game
