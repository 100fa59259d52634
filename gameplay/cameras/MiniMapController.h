#pragma once
// The race's top-down mini map: one marker per car kept just above the map
// plane and turned with the car's heading, and a map camera that follows the
// player's car (turned with its heading when `lockCameraForward`).
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class MiniMapController final : public engine::Component {
    ENGINE_COMPONENT(MiniMapController)

public:
    struct MiniMapData {
        engine::Ref<engine::Transform> point;
        engine::Ref<engine::Transform> trackObject;
    };

    static inline engine::Ref<MiniMapController> instance;

    engine::Ref<engine::Transform> _cameraTransform;
    /// The map plane.
    engine::Ref<engine::Transform> miniMap;
    engine::Ref<engine::GameObject> playerMarker;
    engine::Ref<engine::GameObject> otherMarker;
    bool lockCameraForward = false;
    std::vector<MiniMapData> mapDatas;

    engine::Transform* followTarget() const { return followTarget_.get(); }
    void SetFollowTarget(engine::Transform* target) { followTarget_ = target; }
    /// Metres.
    float mapPositionY() const { return mapPositionY_; }
    void SetMapPositionY(float y) { mapPositionY_ = y; }

    /// Puts a marker on the live mini map for `trackObject` (nothing without one).
    static void RegisterTrack(engine::Transform* trackObject, bool isPlayer);
    /// A transform's forward direction flattened onto the ground; zero when it points straight up or down.
    static engine::Vector3 HorizontalHeading(const engine::Transform& t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Ref<engine::Transform> followTarget_;
    float mapPositionY_ = 0;
};

} // namespace game
