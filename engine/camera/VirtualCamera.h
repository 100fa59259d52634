#pragma once
// Virtual cameras: poses that a brain on the real camera chooses between.
// Each computes its pose from a body (where it stands: offset from its follow
// target with damping, orbit, hard lock, or a place on a dolly path) and an
// aim (where it looks: at its look-at target, softly or hard, or with the
// follow target's rotation), and writes it to its own transform. A state-
// driven camera shows the child camera its animator's state names; a
// free-look camera orbits its target by two input axes. Nothing is rendered.
// Distances in metres, angles in degrees, damping in seconds.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Animator;

struct CameraPose {
    Vector3 position{};
    Quaternion rotation{};
};

enum class CameraBody { DoNothing, Transposer, OrbitalTransposer, HardLockToTarget, TrackedDolly };
enum class CameraAim { DoNothing, Composer, HardLookAt, SameAsFollowTarget };
/// How a follow offset is read: in world axes, in the target's axes, or in
/// the target's axes turned only about world up.
enum class BindingMode { WorldSpace, LockToTarget, LockToTargetWithWorldUp };
enum class StandbyUpdate { Never, Always, RoundRobin };

/// An input axis: its value moves by input × maxSpeed per second.
struct AxisState {
    float value = 0.0f;
    float inputAxisValue = 0.0f;
    float maxSpeed = 300.0f;
    float minValue = -180.0f;
    float maxValue = 180.0f;
    bool wrap = true;

    void Update(float dt);
};

class VirtualCameraBase : public Component {
public:
    int priority = 10;
    StandbyUpdate standbyUpdate = StandbyUpdate::RoundRobin;
    Ref<Transform> follow;
    Ref<Transform> lookAt;

    /// Own target, else the one of a state-driven parent.
    Transform* Follow() const;
    Transform* LookAt() const;
    /// Computes the pose for `dt` seconds and writes it to the transform.
    virtual void UpdateCameraState(float dt) = 0;
    const CameraPose& state() const { return pose_; }
    /// Puts the camera at a pose at once, dropping any damping in progress.
    virtual void ForceCameraPosition(Vector3 position, Quaternion rotation);
    /// Not managed by a state-driven parent: the brain chooses among these.
    bool isTopLevel() const;
    /// Order of the last activation (later is larger).
    std::uint64_t activationStamp() const { return stamp_; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& map) override {
        map.Remap(follow);
        map.Remap(lookAt);
    }

    /// Enabled cameras, in activation order.
    static std::vector<VirtualCameraBase*> All();

protected:
    void WritePose(CameraPose pose);
    CameraPose pose_;
    bool poseValid_ = false;

private:
    /// Joined on enable, left on disable: activation order.
    static inline ComponentList<VirtualCameraBase> enabled_;
    std::uint64_t stamp_ = 0;
};

class DollyPath final : public Component {
    ENGINE_COMPONENT(DollyPath)

public:
    enum class Units { PathUnits, Normalized, Distance };
    /// Local to the path's transform.
    std::vector<Vector3> waypoints;
    bool looped = false;

    /// World point at `position` in `units` (straight segments between waypoints).
    Vector3 EvaluatePosition(float position, Units units) const;
    float length() const;
};

class VirtualCamera final : public VirtualCameraBase {
    ENGINE_COMPONENT(VirtualCamera)

public:
    CameraBody body = CameraBody::Transposer;
    CameraAim aim = CameraAim::Composer;
    BindingMode bindingMode = BindingMode::LockToTargetWithWorldUp;
    Vector3 followOffset{0.0f, 2.0f, -5.0f};
    /// Seconds to close most of the gap to the wanted position (0 = at once).
    float bodyDamping = 0.0f;
    float aimDamping = 0.0f;
    /// Orbit heading around the follow target (OrbitalTransposer).
    AxisState headingAxis;
    /// TrackedDolly: the path and the place on it.
    Ref<DollyPath> path;
    float pathPosition = 0.0f;
    DollyPath::Units positionUnits = DollyPath::Units::Normalized;

    void UpdateCameraState(float dt) override;
    void RemapReferences(const ObjectRemap& map) override {
        VirtualCameraBase::RemapReferences(map);
        map.Remap(path);
    }

private:
    Vector3 BodyPosition(const Transform& target) const;
};

class FreeLookCamera final : public VirtualCameraBase {
    ENGINE_COMPONENT(FreeLookCamera)

public:
    struct Orbit {
        float height = 0.0f;
        float radius = 1.0f;
    };
    /// Heading in degrees.
    AxisState xAxis;
    /// 0 (bottom orbit) to 1 (top orbit).
    AxisState yAxis{0.5f, 0.0f, 2.0f, 0.0f, 1.0f, false};
    Orbit topRig{4.5f, 1.75f};
    Orbit middleRig{2.5f, 3.0f};
    Orbit bottomRig{0.4f, 1.3f};

    void UpdateCameraState(float dt) override;
};

/// A camera that shows one of its child cameras, chosen by the state of an animator.
class StateDrivenCamera final : public VirtualCameraBase {
    ENGINE_COMPONENT(StateDrivenCamera)

public:
    struct Instruction {
        std::string state;
        Ref<VirtualCameraBase> camera;
    };
    Ref<Animator> animatedTarget;
    std::vector<Instruction> instructions;

    /// Child cameras (on direct children), in child order.
    std::vector<VirtualCameraBase*> ChildCameras() const;
    /// The child for the animator's current state (else the first enabled child).
    VirtualCameraBase* LiveChild() const;

    void UpdateCameraState(float dt) override;
    void ForceCameraPosition(Vector3 position, Quaternion rotation) override;
    void RemapReferences(const ObjectRemap& map) override;
};

/// A weighted group of targets whose transform sits at their weighted centre.
class TargetGroup final : public Component {
    ENGINE_COMPONENT(TargetGroup)

public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 1.0f;
    };
    std::vector<Target> targets;

    TargetGroup() { all_.Add(this); }
    TargetGroup(const TargetGroup& other) : Component(other), targets(other.targets) { all_.Add(this); }

    /// Moves the transform to the weighted centre of the live targets with weight > 0.
    void DoUpdate();
    /// Groups on objects active in a loaded scene, enabled or not, in creation order.
    static std::vector<TargetGroup*> Active();
    void LateUpdate() override { DoUpdate(); }
    void RemapReferences(const ObjectRemap& map) override {
        for (auto& t : targets) map.Remap(t.target);
    }

private:
    static inline ComponentList<TargetGroup> all_;
};

} // namespace engine
