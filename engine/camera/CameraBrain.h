#pragma once
// The brain on the real camera: picks the live virtual camera (the highest
// priority among enabled top-level ones; a tie goes to the one activated
// most recently), blends from the previous one over the blend time when the
// live camera changes, and writes the result to its own transform. It runs
// late in every frame, or only when ManualUpdate is called.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/events/Event.h"

namespace engine {

class CameraBrain final : public Component {
    ENGINE_COMPONENT(CameraBrain)

public:
    enum class UpdateMethod { LateUpdate, ManualUpdate };
    enum class BlendStyle { Cut, EaseInOut, Linear };

    UpdateMethod updateMethod = UpdateMethod::LateUpdate;
    BlendStyle blendStyle = BlendStyle::EaseInOut;
    /// Seconds.
    float blendTime = 2.0f;
    /// Blend and damp on unscaled time.
    bool ignoreTimeScale = false;

    /// Raised with the new live camera and the previous one (either may be null).
    Event<VirtualCameraBase*, VirtualCameraBase*> cameraActivated;

    VirtualCameraBase* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    /// 0 to 1 through the current blend (1 when not blending).
    float BlendProgress() const;
    const CameraPose& outputPose() const { return output_; }

    /// One update now, with the frame's delta (scaled or not as set).
    void ManualUpdate();
    void UpdateBrain(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static VirtualCameraBase* ChooseLive();
    /// Enabled brains in a loaded scene, in the order they were enabled.
    static std::vector<CameraBrain*> Enabled() { return enabled_.InLoadedScenes(); }

private:
    static inline ComponentList<CameraBrain> enabled_;
    Ref<VirtualCameraBase> live_;
    Ref<VirtualCameraBase> outgoing_;
    CameraPose from_;
    CameraPose output_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
};

/// Steps every brain that updates late in the frame.
class CameraBrainSystem final : public EngineSystem {
public:
    void OnLateFrame() override;
};

} // namespace engine
