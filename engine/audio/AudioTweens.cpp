/*
 * Builds volume and pitch tweens through one helper that reads and writes the chosen field of the
 * source.
 */
#include "engine/audio/AudioTweens.h"

namespace engine {
namespace {

Tweener<float>& TweenField(AudioSource& source, float AudioSource::*field, float end, float duration) {
    // The lambdas hold a plain pointer, so the tween must not outlive the source, which is its
    // target.
    AudioSource* s = &source;
    return Tweens::On<float>(
        source, [s, field] { return s->*field; }, [s, field](float v) { s->*field = v; }, end, duration);
}

} // namespace

Tweener<float>& TweenFade(AudioSource& source, float endVolume, float duration) {
    return TweenField(source, &AudioSource::volume, endVolume, duration);
}

Tweener<float>& TweenPitch(AudioSource& source, float endPitch, float duration) {
    return TweenField(source, &AudioSource::pitch, endPitch, duration);
}

} // namespace engine
