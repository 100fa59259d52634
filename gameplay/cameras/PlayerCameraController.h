#pragma once
// The camera rig that shows the player's car (camera id 1): a state-driven
// camera whose live child is picked by its animator's state, switched by the
// camera manager's triggers. On its own it decides when the car climbs (a
// wall or a steep ramp) and swaps to the climbing body, turns the free third-
// person camera to trail the car's motion, drives the death camera along its
// path, and advances the camera brain late in each frame. Distances in
// metres, angles in degrees, times in seconds.
#include "engine/camera/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "gameplay/cameras/CameraControllerBase.h"
#include "gameplay/cameras/CameraUpdate.h"
#include "gameplay/cameras/PlayerTargetGroupController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class VehicleController;
}

namespace game {

class PlayerControllerBase;

class PlayerCameraController final : public CameraControllerBase {
    ENGINE_COMPONENT(PlayerCameraController)

public:
    struct ModeCamera {
        GameMode mode = GameMode::Time;
        std::vector<engine::Ref<engine::VirtualCameraBase>> activeCameras;
    };
    struct CameraPositionInfo {
        engine::Vector3 offset;
        engine::Quaternion rotation;
    };

    /// The running view's trigger; the last rig to initialise sets it.
    static inline std::string Run3rdTrigger = "3rdFree";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::StateDrivenCamera> drivenCamera;
    engine::Ref<PlayerTargetGroupController> targetGroup;
    std::vector<ModeCamera> modeCameras;
    std::vector<engine::Ref<engine::VirtualCamera>> RunCameras;
    engine::Ref<engine::DollyPath> dieCamPath;
    engine::Ref<engine::VirtualCamera> dieCamera;
    engine::Ref<PlayerControllerBase> player;
    engine::Ref<engine::VirtualCamera> flyCamera;
    bool autoChangeCamera = true;
    engine::Ref<CameraUpdate> manualCameraUpdate;
    std::uint32_t groundLayer = 0xFFFFFFFFu;
    CameraPositionInfo flyCameraPositionInfo;
    std::string run3rd = "3rd";
    std::string run3rdfree = "3rdFree";
    std::string run3rdClimp = "3rdClimp";
    engine::Ref<engine::VirtualCamera> run3rdOrbital;
    /// Offset of the running cameras from their follow target, in its axes.
    engine::Vector3 followOffset{0, 2, -5};
    float changeCameraAngle = 40;
    float timeFly = 0.5f;
    float timeLeft = 0.5f;
    float groundCheckDistance = 4;
    engine::TweenHandle dieCamTween;

    Kind kind() const override { return Kind::Player; }
    GameMode gameMode() const { return gameMode_; }
    /// The orbital body of `run3rdOrbital` (the camera itself when its body orbits).
    engine::VirtualCamera* orbitalTransposer() const { return orbitalTransposer_.get(); }
    bool isClimp() const { return isClimp_; }
    void SetIsClimp(bool climbing);

    void InitController(GameMode mode) override;
    void SetTargetFollow(engine::Transform* target) override;
    void SetTargetLookat(engine::Transform* target, int index, bool isGroupTrack, float trackDistance) override;
    void SetPriorty(int priority) override;
    void SetTrigger(const std::string& name) override;
    void SetForcusTarget() override;

    void ForceTarget(engine::VirtualCamera* camera);
    void SetTriggerState(const std::string& state, int priority);
    void Camera1st(int priority) { SetTriggerState("1st", priority); }
    void Camera3rd(int priority) { SetTriggerState(run3rd, priority); }
    void CameraFly(int priority) { SetTriggerState("Fly", priority); }
    void CameraWin(int priority) { SetTriggerState("Win", priority); }
    void CameraClimp(int priority) { SetTriggerState("3rdClimp", priority); }
    void ResetTriggerRun() { ResetTrigger(run3rd); }
    void ResetTrigger(const std::string& state);
    /// Runs the death camera along its path over `duration` seconds.
    void SetCameraDiePath(float duration);
    void ResetFlyCamera();
    void Change3rdCameraBody(bool climbing);
    void ActiveCamerasByMode(GameMode mode);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void DetectClimb(const engine::VehicleController& vehicle, const engine::Transform& car);
    void CheckClimbEscape(const engine::VehicleController& vehicle, const engine::Transform& car);
    void TrailFreeLook(const engine::VehicleController& vehicle);

    GameMode gameMode_ = GameMode::Time;
    bool isClimp_ = false;
    engine::Ref<engine::VirtualCamera> orbitalTransposer_;
};

} // namespace game
