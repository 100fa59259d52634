#pragma once
// Plays one effect at the effect volume (a button click, a door).
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace Base {

class SoundFX : public engine::Component {
    ENGINE_COMPONENT(SoundFX)

public:
    /// Default: the source on the same object.
    engine::Ref<engine::AudioSource> audioSource;
    /// Default: that source's clip.
    engine::AudioClipPtr audioClip;

    /// Plays the clip once when the effect volume is above 0 and the source is idle.
    void Play();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(audioSource); }
};

} // namespace Base
