#pragma once
// The music player: one looping track at a time with fades on the unscaled
// clock (so pausing the game does not stop them); a new track waits for the
// old one to fade out. The music volume is the player's setting (stored
// preference "MusicManager"), shown on a slider or an on/off toggle; at 0 the
// track is paused. Volumes 0 to 1, times in seconds.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

#include <functional>
#include <string>

namespace Base {

class MusicManager : public engine::Component {
    ENGINE_COMPONENT(MusicManager)

public:
    using Completion = std::function<void()>;

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr defaultClip;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Toggle> musicToogle;
    float maxVolume = 0.75f;

    /// Raised with the new volume.
    static inline engine::Event<float> OnVolumeChanged;

    static float Volume() { return volume_; }
    static void SetVolume(float value);
    static bool IsPlaying();
    /// The music's node (the listener's parent in the menu); nullptr without one.
    static engine::Transform* Transform();
    static const engine::AudioClipPtr& currrentClip() { return currrentClip_; }

    /// Loads the clip at resource path fileName and switches to it.
    static void Play(const std::string& fileName, float fadeTime, bool loop);
    /// Starts clip, keeps it when it is the one loaded, or fades the old one out
    /// over 0.55 s before starting it.
    static void Init(const engine::AudioClipPtr& clip, float fadeTime, bool loop);
    /// From silence to Volume(), only when nothing plays.
    static void FadeIn(float fadeTime, Completion completion = {});
    /// To silence, then stops; with `pitch` the pitch follows the volume down.
    static void Stop(float fadeTime, bool pitch, Completion completion = {});
    /// To silence without stopping.
    static void FadeOut(float fadeTime, Completion completion = {});
    static void SetPitch(float pitch, float fadeTime);
    /// To Volume() × factor.
    static void ScaleVolume(float factor, float duration);
    static void Pause();
    static void UnPause(float unused = 0.0f);

    /// Restores the volume, the loaded clip, the event and the instance (tests).
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription controlSubscription_;
    static engine::AudioSource* Source();
    /// Sets the source's volume and the setting; pauses at 0, else resumes or starts.
    void ApplyVolume(float value);
    void BindControls();

    static inline float volume_ = 0.75f;
    static inline engine::AudioClipPtr currrentClip_;
    static inline engine::Ref<MusicManager> instance_;
};

} // namespace Base
