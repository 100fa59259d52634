#pragma once
// The garage's showroom: the current vehicle's car on a turntable, swapped
// when the current vehicle changes (with a particle burst, and another on an
// upgrade), and a state-driven camera rig switched between named viewpoints
// ("ViewCar", "ViewLazang", "ViewDeco", "FreeLook") by the garage's buttons
// and panels. The free orbit is a free-look camera driven by drag input.
// The instance, the turntable's start angles and the live camera of the last
// switch are class-level and keep their last values after the showroom is gone.
#include "engine/base/Math.h"
#include "engine/camera/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <string>

namespace game {

class UpgradeItem;
class VehicleBase;

class ShowRoomCameraController final : public engine::Component {
    ENGINE_COMPONENT(ShowRoomCameraController)

public:
    static constexpr const char* kViewCar = "ViewCar";
    static constexpr const char* kViewLazang = "ViewLazang";
    static constexpr const char* kViewDeco = "ViewDeco";
    static constexpr const char* kFreeLook = "FreeLook";

    static inline engine::Ref<ShowRoomCameraController> instance;

    engine::Ref<engine::Animator> animator;
    /// The turntable the displayed car stands on.
    engine::Ref<engine::Transform> _vehiclePos;
    engine::Ref<engine::StateDrivenCamera> drivenCamera;
    engine::Ref<engine::FreeLookCamera> freeLookCamera;
    engine::Ref<engine::ParticleSystem> fxOnChanged;
    engine::Ref<engine::ParticleSystem> fxOnUpgrade;
    engine::Vector3 freeLookStartCameraPosition;
    engine::Quaternion freelookStartQuaternion;
    std::shared_ptr<VehicleBase> currentCar;
    /// x: 0; y: the free orbit's last read vertical value.
    engine::Vector2 positionOffset;

    /// The live instance's turntable, else nullptr.
    static engine::Transform* vehiclePos();
    /// The turntable's local Euler angles (degrees) when the showroom started.
    static engine::Vector3 originAngle();
    /// The rig's live child at the last viewpoint switch (nullptr when it was no plain virtual camera).
    static engine::VirtualCamera* liveCamera();

    static void ViewCar();
    static void ViewLazang();
    static void ViewDeco();
    /// Puts the free-look camera back at its start pose, then switches to "FreeLook".
    static void FreeLook();
    static void SetTrigger(const std::string& state);
    /// Orbit input per axis (-1..1 per full drag unit).
    static void UpdatePan(float x, float y);
    /// (0, the free orbit's vertical value); (0, 0) without a showroom.
    static void UpdatePanOffset(engine::Vector2& offset);

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void OnVehicleChanged(const std::shared_ptr<VehicleBase>& vehicle);
    void OnUpgradeChanged(const std::shared_ptr<UpgradeItem>& upgrade);
    /// The displayed copy stands still: no driving, no physics moving it.
    static void Park(engine::GameObject& car);

    bool bailedOut_ = false;
    engine::Subscription vehicleSubscription_;
    engine::Subscription upgradeSubscription_;
};

} // namespace game
