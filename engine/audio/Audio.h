#pragma once
// Sound: clips known by name and length from a folder's manifest, sources that
// play them, and the listener that hears them. Nothing is heard headless; a
// source's play position advances with unscaled time (times pitch) and a clip
// that is not looping stops at its end. Times in seconds.
//
// A manifest is the resource at a folder's path: "Sounds" is
// assets/Resources/Sounds.json, {"clips": {"sfx_click": 0.2, ...}} mapping each
// clip name to its length; the clip "Sounds/sfx_click" is that entry.
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClips {
public:
    /// The clip at resource path "<folder>/<name>"; nullptr when the manifest
    /// or the entry is missing.
    static AudioClipPtr Load(const std::string& path);
    /// Every clip of the folder's manifest, by name; empty when there is none.
    static std::vector<AudioClipPtr> LoadAll(const std::string& folder);
};

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)

public:
    AudioClipPtr clip;
    /// 0 to 1.
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    /// Hearing distances in metres.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    /// Plays the clip from its set position (0 after Stop); restarts a playing one.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once beside `clip`, at the source's volume, without
    /// changing `clip`; Stop ends it too, Pause holds it.
    void PlayOneShot(AudioClipPtr oneShot);
    /// One-shots still playing.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    /// The clip or a one-shot plays, not paused.
    bool isPlaying() const { return (playing_ || !oneShots_.empty()) && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }
    /// Times Play started the clip (for tests and diagnostics).
    int playCount() const { return playCount_; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        AudioClipPtr clip;
        float remaining; // seconds of the clip left
    };

    float time_ = 0.0f;
    std::vector<OneShot> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
};

/// Where sound is heard from; one in the game. A second enabled listener logs
/// a warning, and the first one enabled keeps hearing.
class AudioListener final : public Component {
    ENGINE_COMPONENT(AudioListener)

public:
    /// Global volume every source is heard at, 0..1 (clamped); 1 at start.
    static float volume();
    static void SetVolume(float volume);
    /// The enabled listener that hears, or nullptr.
    static AudioListener* current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
