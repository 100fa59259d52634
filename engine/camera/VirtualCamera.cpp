/*
 * Computes the poses that the brain reads through state(). Each UpdateCameraState settles the
 * position first, then aims from it, and stores the result through WritePose, which also moves the
 * transform. A state-driven camera updates its own children and copies the live one's pose, while
 * the brain updates top-level cameras only. Follow and look-at targets fall back to those of a
 * state-driven parent.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Animator.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t g_activations = 0;

/// Fraction of a gap closed in `dt` when most of it closes in `damping` seconds.
float DampFraction(float damping, float dt) {
    // A negative dt asks for a jump to the goal; a dt of zero with positive damping moves nothing.
    if (damping <= 0.0f || dt < 0.0f) return 1.0f;
    // The exponential makes the result independent of step size: with damping 1, two steps of 0.5
    // s each close 90% of the gap and leave 1%, the same as one step of 1 s.
    return 1.0f - std::exp(-4.605170f * dt / damping); // ln(100): 99% after `damping`
}

Quaternion LookFrom(Vector3 from, Vector3 to, Quaternion fallback) {
    const Vector3 dir = to - from;
    // Points closer than about 0.00001 apart give no usable direction, so the caller's rotation is
    // kept.
    return dir.sqrMagnitude() < 1e-10f ? fallback : Quaternion::LookRotation(dir);
}

Quaternion Binding(const Transform& target, BindingMode mode) {
    switch (mode) {
    case BindingMode::WorldSpace: return Quaternion::identity();
    case BindingMode::LockToTarget: return target.rotation();
    // Only the heading is taken, so a target that pitches or rolls does not swing the camera's
    // offset with it.
    case BindingMode::LockToTargetWithWorldUp: return Quaternion::Euler(0.0f, target.eulerAngles().y, 0.0f);
    }
    return Quaternion::identity();
}

} // namespace

void AxisState::Update(float dt) {
    value += inputAxisValue * maxSpeed * dt;
    if (wrap) {
        const float span = maxValue - minValue;
        // Wraps relative to minValue: in the range -180 to 180, a value of 190 becomes 370, then
        // 10, then -170. An empty range is left unwrapped.
        if (span > 0.0f) value = minValue + Mathf::Repeat(value - minValue, span);
    } else {
        value = Mathf::Clamp(value, minValue, maxValue);
    }
}

// Asking the parent through its own Follow lets nested state-driven cameras pass a target down
// several levels.
Transform* VirtualCameraBase::Follow() const {
    if (Transform* own = follow.get()) return own;
    Transform* parent = transform() ? transform()->parent() : nullptr;
    auto* driven = parent ? parent->GetComponent<StateDrivenCamera>() : nullptr;
    return driven ? driven->Follow() : nullptr;
}

Transform* VirtualCameraBase::LookAt() const {
    if (Transform* own = lookAt.get()) return own;
    Transform* parent = transform() ? transform()->parent() : nullptr;
    auto* driven = parent ? parent->GetComponent<StateDrivenCamera>() : nullptr;
    return driven ? driven->LookAt() : nullptr;
}

bool VirtualCameraBase::isTopLevel() const {
    Transform* parent = transform() ? transform()->parent() : nullptr;
    return !parent || !parent->GetComponent<StateDrivenCamera>();
}

void VirtualCameraBase::OnEnable() {
    // Incremented before use, so the first activation gets 1 and a stamp of 0 means never enabled.
    stamp_ = ++g_activations;
    enabled_.Add(this);
}

void VirtualCameraBase::OnDisable() { enabled_.Remove(this); }

std::vector<VirtualCameraBase*> VirtualCameraBase::All() {
    auto all = enabled_.InLoadedScenes();
    std::erase_if(all, [](VirtualCameraBase* c) { return !c->isActiveAndEnabled(); });
    return all;
}

void VirtualCameraBase::WritePose(CameraPose pose) {
    pose_ = pose;
    // From here on updates start from pose_, not from the transform, and damping applies.
    poseValid_ = true;
    if (transform()) transform()->SetPositionAndRotation(pose.position, pose.rotation);
}

void VirtualCameraBase::ForceCameraPosition(Vector3 position, Quaternion rotation) { WritePose({position, rotation}); }

Vector3 DollyPath::EvaluatePosition(float position, Units units) const {
    if (waypoints.empty()) return transform() ? transform()->position() : Vector3::zero();
    const int n = static_cast<int>(waypoints.size());
    // A looped path has one more segment, from the last waypoint back to the first; the modulo on
    // i + 1 below closes it.
    const int segments = looped ? n : n - 1;
    auto world = [this](Vector3 p) { return transform() ? transform()->TransformPoint(p) : p; };
    if (segments <= 0) return world(waypoints[0]);
    float at = position; // in path units
    if (units != Units::PathUnits) {
        const float total = length();
        float distance = units == Units::Normalized ? position * total : position;
        distance = looped ? Mathf::Repeat(distance, total) : Mathf::Clamp(distance, 0.0f, total);
        at = 0.0f;
        // Walks the segments to turn a distance into path units. With segments of 3 and 5 on an
        // open path, Normalized 0.5 is distance 4: 3 is used up, 1 remains, and the result is 1 +
        // 1/5 = 1.2.
        for (int i = 0; i < segments; ++i) {
            const float seg = Vector3::Distance(waypoints[i], waypoints[(i + 1) % n]);
            // The last segment takes whatever is left, so rounding cannot run past the end, and
            // the fraction is capped at 1. A segment of zero length counts as its start, which
            // avoids dividing by zero.
            if (distance <= seg || i == segments - 1) {
                at = static_cast<float>(i) + (seg > 0.0f ? std::min(1.0f, distance / seg) : 0.0f);
                break;
            }
            distance -= seg;
        }
    }
    at =
        looped ? Mathf::Repeat(at, static_cast<float>(segments)) : Mathf::Clamp(at, 0.0f, static_cast<float>(segments));
    // At the very end of an open path, at equals segments. Keeping the last segment with fraction
    // 1 yields the last waypoint instead of indexing one too far.
    const int i = std::min(static_cast<int>(at), segments - 1);
    return world(Vector3::LerpUnclamped(waypoints[i], waypoints[(i + 1) % n], at - static_cast<float>(i)));
}

float DollyPath::length() const {
    const int n = static_cast<int>(waypoints.size());
    float total = 0.0f;
    for (int i = 0; i + 1 < n; ++i) total += Vector3::Distance(waypoints[i], waypoints[i + 1]);
    // Must agree with the segments EvaluatePosition walks, including the closing one.
    if (looped && n > 1) total += Vector3::Distance(waypoints[n - 1], waypoints[0]);
    return total;
}

Vector3 VirtualCamera::BodyPosition(const Transform& target) const {
    switch (body) {
    case CameraBody::OrbitalTransposer:
        return target.position() +
               Binding(target, bindingMode) * (Quaternion::Euler(0, headingAxis.value, 0) * followOffset);
    case CameraBody::HardLockToTarget: return target.position();
    default: return target.position() + Binding(target, bindingMode) * followOffset;
    }
}

void VirtualCamera::UpdateCameraState(float dt) {
    CameraPose pose = poseValid_ ? pose_ : CameraPose{transform()->position(), transform()->rotation()};
    // The -1 makes DampFraction return 1 for both body and aim. The heading axis still gets the
    // real dt, as a negative one would turn it backwards.
    const float bodyDt = poseValid_ ? dt : -1.0f; // the first update lands at once
    if (body == CameraBody::OrbitalTransposer) headingAxis.Update(dt);
    if (body == CameraBody::TrackedDolly) {
        // The dolly position is set directly; bodyDamping is not applied to it.
        if (const DollyPath* p = path.get()) pose.position = p->EvaluatePosition(pathPosition, positionUnits);
    } else if (body != CameraBody::DoNothing) {
        // Without a target the previous position is kept, and the aim below still runs.
        if (const Transform* target = Follow()) {
            const Vector3 want = BodyPosition(*target);
            pose.position = Vector3::LerpUnclamped(pose.position, want, DampFraction(bodyDamping, bodyDt));
        }
    }
    switch (aim) {
    case CameraAim::DoNothing: break;
    case CameraAim::SameAsFollowTarget:
        if (const Transform* target = Follow()) pose.rotation = target->rotation();
        break;
    case CameraAim::Composer:
    case CameraAim::HardLookAt:
        if (const Transform* target = LookAt()) {
            // Uses the position just computed, so the body step must stay ahead of the aim step.
            const Quaternion want = LookFrom(pose.position, target->position(), pose.rotation);
            const float damping = aim == CameraAim::Composer ? aimDamping : 0.0f;
            pose.rotation = Quaternion::Slerp(pose.rotation, want, DampFraction(damping, bodyDt));
        }
        break;
    }
    WritePose(pose);
}

void FreeLookCamera::UpdateCameraState(float dt) {
    xAxis.Update(dt);
    yAxis.Update(dt);
    const Transform* target = Follow();
    // The axes have already moved, so input still counts while there is no target, but the pose
    // stays put.
    if (!target) return;
    const float y = Mathf::Clamp01(yAxis.value);
    // Height and radius are blended between two neighbouring orbits. With the default rigs, y =
    // 0.25 is halfway from bottom to middle: height 1.45, radius 2.15. Both halves give the middle
    // orbit at 0.5, so there is no jump.
    const Orbit& lower = y < 0.5f ? bottomRig : middleRig;
    const Orbit& upper = y < 0.5f ? middleRig : topRig;
    const float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    const float height = Mathf::LerpUnclamped(lower.height, upper.height, t);
    const float radius = Mathf::LerpUnclamped(lower.radius, upper.radius, t);
    // The negative radius puts the camera behind the target at heading 0; only the heading turns
    // it, so height stays along world up.
    const Vector3 position = target->position() + Quaternion::Euler(0, xAxis.value, 0) * Vector3{0, height, -radius};
    const Transform* aimAt = LookAt() ? LookAt() : target;
    WritePose({position, LookFrom(position, aimAt->position(), pose_.rotation)});
}

std::vector<VirtualCameraBase*> StateDrivenCamera::ChildCameras() const {
    std::vector<VirtualCameraBase*> out;
    Transform* t = transform();
    for (int i = 0; t && i < t->childCount(); ++i) {
        if (auto* c = t->GetChild(i)->GetComponent<VirtualCameraBase>()) out.push_back(c);
    }
    return out;
}

VirtualCameraBase* StateDrivenCamera::LiveChild() const {
    if (const Animator* animator = animatedTarget.get()) {
        // The first instruction that matches the state and has a usable camera wins; one whose
        // camera is gone or disabled is passed over.
        for (const auto& instruction : instructions) {
            VirtualCameraBase* cam = instruction.camera.get();
            if (cam && cam->isActiveAndEnabled() && animator->IsInState(instruction.state)) return cam;
        }
    }
    for (VirtualCameraBase* c : ChildCameras()) {
        if (c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

void StateDrivenCamera::UpdateCameraState(float dt) {
    VirtualCameraBase* live = LiveChild();
    for (VirtualCameraBase* c : ChildCameras()) {
        // The live child is left out here and updated below, so it is not stepped twice with the
        // same dt.
        if (c != live && c->isActiveAndEnabled() && c->standbyUpdate != StandbyUpdate::Never) c->UpdateCameraState(dt);
    }
    if (!live) return;
    live->UpdateCameraState(dt);
    // Copied without blending, so a change of child shows as a cut within this camera.
    WritePose(live->state());
}

void StateDrivenCamera::ForceCameraPosition(Vector3 position, Quaternion rotation) {
    // The children are moved too, since the next update copies the live child's pose over this
    // camera's own.
    for (VirtualCameraBase* c : ChildCameras()) c->ForceCameraPosition(position, rotation);
    VirtualCameraBase::ForceCameraPosition(position, rotation);
}

void StateDrivenCamera::RemapReferences(const ObjectRemap& map) {
    VirtualCameraBase::RemapReferences(map);
    map.Remap(animatedTarget);
    for (auto& i : instructions) map.Remap(i.camera);
}

std::vector<TargetGroup*> TargetGroup::Active() {
    auto groups = all_.InLoadedScenes();
    // Tests the object, not the component, so a disabled group still follows its targets.
    std::erase_if(groups, [](TargetGroup* g) { return !g->gameObject()->activeInHierarchy(); });
    return groups;
}

// Works from the targets' positions alone, so running from both LateUpdate and the brain in one
// frame adds no drift. The radius plays no part in the centre.
void TargetGroup::DoUpdate() {
    Vector3 sum{};
    float weights = 0.0f;
    for (const auto& t : targets) {
        const Transform* target = t.target.get();
        if (!target || t.weight <= 0.0f) continue;
        sum += target->position() * t.weight;
        weights += t.weight;
    }
    // With no usable target the group stays where it was, and the division by zero is avoided.
    if (weights > 0.0f && transform()) transform()->SetPosition(sum / weights);
}

} // namespace engine
