/*
 * Each update moves the target groups, chooses the live virtual camera, advances or starts a
 * blend, updates the virtual cameras, and only then reads their poses. That order lets the output
 * use this frame's targets and camera states. With no live camera the transform and last output
 * stay as they are.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void CameraBrain::OnEnable() {
    enabled_.Add(this);
    // One system steps all the late-updating brains, so it is added only if the loop has none yet.
    if (FrameLoop* loop = FrameLoop::Current(); loop && !loop->GetSystem<CameraBrainSystem>()) {
        loop->AddSystem(std::make_unique<CameraBrainSystem>());
    }
}

void CameraBrain::OnDisable() { enabled_.Remove(this); }

VirtualCameraBase* CameraBrain::ChooseLive() {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : VirtualCameraBase::All()) { // activation order: later wins ties
        if (!c->isTopLevel()) continue;
        // With priorities 10, 20, 20 in activation order, the >= picks the third.
        if (!best || c->priority >= best->priority) best = c;
    }
    return best;
}

float CameraBrain::BlendProgress() const {
    if (!blending_ || blendTime <= 0.0f) return 1.0f;
    return Mathf::Clamp01(blendElapsed_ / blendTime);
}

void CameraBrain::ManualUpdate() { UpdateBrain(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraBrain::UpdateBrain(float dt) {
    for (TargetGroup* group : TargetGroup::Active()) group->DoUpdate();

    VirtualCameraBase* next = ChooseLive();
    VirtualCameraBase* previous = live_.get();
    if (next != previous) {
        // A blend needs a camera on both sides; the first live camera, or one that follows a gap,
        // is cut to.
        blending_ = previous && next && hasOutput_ && blendStyle != BlendStyle::Cut && blendTime > 0.0f;
        from_ = output_;
        outgoing_ = blending_ ? previous : nullptr;
        // The frame of the change shows progress 0; time is added from the next update on.
        blendElapsed_ = 0.0f;
        live_ = next;
        cameraActivated.Invoke(next, previous);
    } else if (blending_) {
        blendElapsed_ += dt;
        if (blendElapsed_ >= blendTime) {
            blending_ = false;
            outgoing_.reset();
        }
    }
    // Cameras that stand by keep their poses current.
    for (VirtualCameraBase* c : VirtualCameraBase::All()) {
        if (!c->isTopLevel()) continue;
        if (c == next || c == outgoing_.get() || c->standbyUpdate != StandbyUpdate::Never) c->UpdateCameraState(dt);
    }
    if (!next) return;
    CameraPose pose = next->state();
    if (blending_) {
        // The start pose follows the outgoing camera while it exists. If that camera goes away
        // mid-blend, its last stored pose is used.
        if (const VirtualCameraBase* out = outgoing_.get()) from_ = out->state();
        float t = BlendProgress();
        // Smoothstep, flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.156.
        if (blendStyle == BlendStyle::EaseInOut) t = t * t * (3.0f - 2.0f * t);
        pose = {Vector3::LerpUnclamped(from_.position, pose.position, t),
                Quaternion::Slerp(from_.rotation, pose.rotation, t)};
    }
    output_ = pose;
    hasOutput_ = true;
    if (transform()) transform()->SetPositionAndRotation(pose.position, pose.rotation);
}

void CameraBrainSystem::OnLateFrame() {
    for (CameraBrain* brain : CameraBrain::Enabled()) {
        if (brain->isActiveAndEnabled() && brain->updateMethod == CameraBrain::UpdateMethod::LateUpdate) {
            brain->UpdateBrain(brain->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    }
}

} // namespace engine
