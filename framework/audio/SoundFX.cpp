/*
 * Fills in a missing source and clip on waking, then plays the clip on request. The source is
 * resolved first because the clip's default comes from it.
 */
#include "framework/audio/SoundFX.h"

#include "framework/audio/SoundManager.h"

namespace Base {

void SoundFX::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioClip && audioSource) audioClip = audioSource->clip;
}

void SoundFX::Play() {
    engine::AudioSource* source = audioSource.get();
    // An effect already sounding is left to finish, not restarted.
    if (!source || !audioClip || SoundManager::Volume() <= 0.0f || source->isPlaying()) return;
    source->clip = audioClip;
    source->loop = false;
    source->volume = SoundManager::Volume();
    source->Play();
}

} // namespace Base
