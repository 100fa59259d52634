#pragma once
// The player rig's look-at target: a weighted target group of the car's
// camera mount (entry 0) and two aim points (entries 1 and 2) kept on the
// track ahead of the car, so the camera leans its aim into coming turns and
// slopes. Distances in metres, angles in degrees.
#include "engine/base/Math.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "gameplay/ai/WayPointContainer.h"

#include <vector>

namespace game {

class PlayerControllerBase;

class PlayerTargetGroupController final : public engine::Component {
    ENGINE_COMPONENT(PlayerTargetGroupController)

public:
    struct TrackPoint {
        engine::Ref<engine::Transform> point;
        float weight = 1;
        /// Angle to the car's target point at which the aim weight falls to 0.
        float maxAngle = 0;
    };

    engine::Ref<engine::TargetGroup> targetGroup;
    engine::Ref<PlayerControllerBase> player;
    std::vector<TrackPoint> trackPoints;
    float maxOffsetUp = 3;
    float maxOffsetDown = 3;
    /// Look-ahead along the track.
    float trackDistance = 20;
    engine::Ref<WayPointContainer> wayPoint;
    RoutePoint point1;
    engine::Vector3 playerAimPoint;

    bool isUpdate() const { return isUpdate_; }
    void SetIsUpdate(bool on);
    /// Aim only at the car (set while climbing).
    bool forcePlayer = false;

    engine::Transform* Transform() const;
    std::vector<engine::TargetGroup::Target>* m_Targets() const;

    void SetTargetPoint();
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void AimUpdate(engine::TargetGroup::Target& entry, const TrackPoint& point, float rate);
    float AimRate(float distance, float total, float t, bool loop) const;

    bool isUpdate_ = false;
};

} // namespace game
