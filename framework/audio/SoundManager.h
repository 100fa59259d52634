#pragma once
// Sound effects by name: clips from the resource folder `soundPath`, cached
// for the run, played on a small pool of players or, when the pool is busy or
// absent, on a temporary player destroyed after the clip. The effect volume is
// the player's setting (stored preference "SoundManager"), shown on a slider or
// an on/off toggle. Volumes 0 to 1, positions in metres, times in seconds.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

#include <map>
#include <string>
#include <vector>

namespace Base {

class SoundManager : public engine::Component {
    ENGINE_COMPONENT(SoundManager)

public:
    /// One audio player: its own object under a parent, with its own source.
    struct SoundObj {
        SoundObj(const std::string& name, engine::Transform* parent);
        engine::Ref<engine::GameObject> sceneObject;
        engine::Ref<engine::AudioSource> aSource;
    };

    bool loadAllSoundsAtStart = false;
    std::string soundPath = "Sounds";
    /// Plays `defaultClip`.
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr defaultClip;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Toggle> soundToogle;
    float maxVolume = 1.0f;
    /// Size of the player pool.
    int soundObjTempList = 10;
    /// Where pooled and temporary players are placed.
    engine::Ref<engine::Transform> parrentTransform;

    static float Volume() { return volume_; }
    /// Stores and writes a changed volume; the default clip follows it.
    static void SetVolume(float value);
    /// Plays the effect named fileName (loaded from soundPath on first use).
    static void Play(const std::string& fileName);
    void SetPlay(const std::string& fileName) { Play(fileName); }
    void SetPlay(const engine::AudioClipPtr& clip) { PlayClip(clip, false, 0, 0, 0, 500, 1); }
    /// Plays clip once on a temporary player destroyed after the clip's length.
    static void PlayClip(const engine::AudioClipPtr& clip, bool setPosition, float x, float y, float z,
                         float maxDistance, float minDistance);
    /// Plays clip once on a free pooled player (a temporary one when none is free).
    static void PlayTemp(const engine::AudioClipPtr& clip, bool setPosition, float x, float y, float z);
    /// Caches every clip under path (soundPath when empty), keeping the first of each name.
    static void LoadAllSounds(const std::string& path);
    void ToggleSound(bool isOn);
    /// Plays every cached effect once.
    void TestComboSound();
    /// "[SoundManager] ", or empty without a component.
    static std::string TAG();
    static SoundManager* instance() { return instance_.get(); }
    static const std::vector<SoundObj>& soundObjList() { return soundObjList_; }
    static const std::map<std::string, engine::AudioClipPtr>& allSounds() { return allSounds_; }

    /// Restores the volume, the cache, the pool and the instance (tests).
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription controlSubscription_;
    void BindControls();

    static inline float volume_ = 1.0f;
    static inline std::map<std::string, engine::AudioClipPtr> allSounds_;
    static inline engine::Ref<SoundManager> instance_;
    static inline std::vector<SoundObj> soundObjList_;
};

} // namespace Base
