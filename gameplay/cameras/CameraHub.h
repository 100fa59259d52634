#pragma once
// The camera mount points of a car (third- and first-person), and the
// sideways lean of the hub with steering while the car runs.
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Transform;
class VehicleController;
} // namespace engine

namespace game {

enum class CameraHubType : int { TPS = 0, FPS = 1 };

class CameraHub final : public engine::Component {
    ENGINE_COMPONENT(CameraHub)

public:
    struct CameraHubData {
        engine::Ref<engine::Transform> point;
        CameraHubType type = CameraHubType::TPS;
    };

    engine::Ref<engine::VehicleController> carController;
    std::vector<CameraHubData> datas;
    /// Metres of lean at full steering from 20 km/h.
    float offsetX = 1;
    /// Per second: how fast the lean follows.
    float smoothSpeed = 1;
    bool isRun = false;

    void Init(engine::VehicleController* car) { carController = car; }
    void ActiveUpdate(bool on) { isRun = on; }
    /// The first mount of `type`, else the hub's own transform.
    engine::Transform* GetCameraPoint(CameraHubType type) const;

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Ref<engine::Transform> tf_;
};

} // namespace game
