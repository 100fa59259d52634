/*
 * Plays music through the audio source of the current manager instance, with static methods that
 * do nothing when there is none. Init either starts a clip at once or chains it behind a fade-out,
 * and the fades read the stored volume as their goal. Every fade has the source as its target, so
 * starting one ends the one before. Volume, loaded clip and instance are static and so outlast a
 * single component; Start restores the volume before it binds the controls and starts the default
 * clip.
 */
#include "framework/audio/MusicManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TweenRunner.h"

namespace Base {

namespace {
constexpr const char* PreferenceKey = "MusicManager";
constexpr float SwitchFadeSeconds = 0.55f;

/// A fade of one property of the source on the unscaled clock.
engine::Tweener<float>& Fade(engine::AudioSource& source, float engine::AudioSource::*property, float end,
                             float seconds, engine::Ease ease) {
    // The member pointer selects volume or pitch, so one helper serves both. Sharing the source as
    // target lets a single Kill reach either kind of fade.
    auto& tween = engine::Tweens::To<float>([&source, property] { return source.*property; },
                                            [&source, property](float v) { source.*property = v; }, end, seconds);
    tween.SetTarget(&source).SetClock(engine::TweenClock::Unscaled).SetEase(ease);
    return tween;
}
} // namespace

engine::AudioSource* MusicManager::Source() {
    MusicManager* manager = instance_.get();
    return manager ? manager->audioSource.get() : nullptr;
}

void MusicManager::SetVolume(float value) {
    // An unchanged value is neither saved nor announced. The source's own volume is not touched
    // here; ApplyVolume and the fades write it.
    if (value == volume_) return;
    volume_ = value;
    engine::PlayerPrefs::SetFloat(PreferenceKey, value);
    engine::PlayerPrefs::Save();
    OnVolumeChanged.Invoke(value);
}

bool MusicManager::IsPlaying() {
    engine::AudioSource* source = Source();
    return source && source->isPlaying();
}

engine::Transform* MusicManager::Transform() {
    MusicManager* manager = instance_.get();
    return manager ? manager->transform() : nullptr;
}

void MusicManager::Play(const std::string& fileName, float fadeTime, bool loop) {
    if (auto clip = engine::AudioClips::Load(fileName)) {
        // Init tells tracks apart by name, so the clip takes the requested path as its name and
        // asking for the same path again counts as the same track.
        clip->name = fileName;
        Init(clip, fadeTime, loop);
    }
}

void MusicManager::Init(const engine::AudioClipPtr& clip, float fadeTime, bool loop) {
    engine::AudioSource* source = Source();
    if (!source || !clip) return;
    engine::Tweens::Kill(source);
    // Nothing is loaded yet, so the source is set up from the start of the clip, silent and at
    // normal pitch, before it fades in.
    if (!currrentClip_) {
        currrentClip_ = clip;
        source->clip = clip;
        source->Stop();
        source->SetTime(0.0f);
        source->loop = loop;
        source->volume = 0.0f;
        source->pitch = 1.0f;
        FadeIn(fadeTime);
    } else if (currrentClip_->name == clip->name) {
        FadeIn(fadeTime);
    } else {
        // The new clip waits until the old one has stopped. With a fadeTime of 1.5 s it reaches
        // full volume about 2.05 s after the call. The lambda holds the clip by value, which keeps
        // it alive during the wait.
        Stop(SwitchFadeSeconds, false, [clip, fadeTime, loop] {
            // The old clip's data goes with the last reference to it.
            if (engine::AudioSource* s = Source()) s->clip.reset();
            // This must be empty before Init runs again, or the call would take the switching
            // branch once more instead of starting the clip.
            currrentClip_.reset();
            Init(clip, fadeTime, loop);
        });
    }
}

void MusicManager::FadeIn(float fadeTime, Completion completion) {
    engine::AudioSource* source = Source();
    // When a track already plays the call ends here, and the completion is not run.
    if (!source || source->isPlaying()) return;
    engine::Tweens::Kill(source);
    source->volume = 0.0f;
    source->pitch = 1.0f;
    source->Play();
    auto& fade = Fade(*source, &engine::AudioSource::volume, volume_, fadeTime, engine::Ease::InCubic);
    if (completion) fade.OnComplete(std::move(completion));
}

void MusicManager::Stop(float fadeTime, bool pitch, Completion completion) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(source);
    if (source->isPaused()) source->UnPause();
    auto& fade = Fade(*source, &engine::AudioSource::volume, 0.0f, fadeTime, engine::Ease::OutCubic);
    // Pitch takes the volume's value at each step, so at volume 0.3 the pitch is 0.3 too.
    if (pitch) fade.OnUpdate([source] { source->pitch = source->volume; });
    fade.OnComplete([source, completion = std::move(completion)] {
        // The source is stopped and its pitch restored before the completion runs, because the
        // completion may start a new track and FadeIn refuses while one is playing.
        source->Stop();
        source->pitch = 1.0f;
        if (completion) completion();
    });
}

// The source goes on playing at volume 0, so a later FadeIn does nothing; ScaleVolume with factor
// 1 brings the sound back.
void MusicManager::FadeOut(float fadeTime, Completion completion) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(source);
    auto& fade = Fade(*source, &engine::AudioSource::volume, 0.0f, fadeTime, engine::Ease::OutCubic);
    if (completion) fade.OnComplete(std::move(completion));
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
    engine::AudioSource* source = Source();
    if (!source) return;
    // This also ends a volume fade in progress, since both have the same target.
    engine::Tweens::Kill(source);
    Fade(*source, &engine::AudioSource::pitch, pitch, fadeTime, engine::Ease::InOutCirc);
}

void MusicManager::ScaleVolume(float factor, float duration) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(source);
    // The factor applies to the setting, not to the current loudness: 0.75 with factor 0.4 gives
    // 0.3, and repeated calls do not add up. The setting itself stays as it was.
    Fade(*source, &engine::AudioSource::volume, volume_ * factor, duration, engine::Ease::Unset);
}

void MusicManager::Pause() {
    if (engine::AudioSource* source = Source()) source->Pause();
}

void MusicManager::UnPause(float) {
    if (engine::AudioSource* source = Source()) source->UnPause();
}

void MusicManager::ResetForTests() {
    volume_ = 0.75f;
    currrentClip_.reset();
    instance_.reset();
    OnVolumeChanged.Clear();
}

void MusicManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // The manager that wakes last becomes the one the static methods use.
    instance_ = this;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void MusicManager::Start() {
    // The volume comes first because the controls display it and the first fade-in aims at it.
    // Without a stored preference the current value stays.
    SetVolume(engine::PlayerPrefs::GetFloat(PreferenceKey, volume_));
    BindControls();
    if (defaultClip) Init(defaultClip, 1.5f, true);
}

void MusicManager::BindControls() {
    if (engine::Slider* slider = volumeSlider.get()) {
        slider->SetMaxValue(maxVolume);
        // Set without notifying, so that showing the volume does not come back through
        // ApplyVolume. The slider takes precedence when both controls are present.
        slider->SetValueWithoutNotify(volume_);
        controlSubscription_ = slider->onValueChanged.Subscribe(this, &MusicManager::ApplyVolume);
    } else if (engine::Toggle* toggle = musicToogle.get()) {
        // Any volume other than 0 shows as on. Switching off and on again gives maxVolume, not the
        // earlier level: 0.3 becomes 0.75 with the default maximum.
        toggle->SetIsOnWithoutNotify(volume_ != 0.0f);
        controlSubscription_ =
            toggle->onValueChanged.Subscribe(this, [this](bool on) { ApplyVolume(on ? maxVolume : 0.0f); });
    } else {
        engine::Log::Warning("[MusicManager] volumeSlider or musicToggle NOT FOUND!");
    }
}

void MusicManager::ApplyVolume(float value) {
    engine::AudioSource* source = audioSource.get();
    if (source) source->volume = value;
    // The setting is saved even when there is no source to play it.
    SetVolume(value);
    if (!source) return;
    if (value <= 0.0f) {
        source->Pause();
    } else if (source->isPaused()) {
        source->UnPause();
    } else if (!source->isPlaying()) {
        source->Play();
    }
}

void MusicManager::OnDestroy() {
    // A later manager may have taken over, and its registration must survive this one's
    // destruction.
    if (instance_.get() == this) instance_.reset();
}

void MusicManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(audioSource);
    map.Remap(volumeSlider);
    map.Remap(musicToogle);
}

namespace {
const engine::ProcessState::Registrar kMusicManagerReset{"Base::MusicManager", &MusicManager::ResetForTests};
} // namespace

} // namespace Base
