#pragma once
// Tweens of an audio source's volume and pitch, with the source as their
// target (so Tweens::Kill(&source) stops its fades, and they die with it).
// They run on the scaled clock unless the caller sets them unscaled.
// Durations in seconds.
#include "engine/audio/Audio.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Tweener<float>& TweenFade(AudioSource& source, float endVolume, float duration);
Tweener<float>& TweenPitch(AudioSource& source, float endPitch, float duration);

} // namespace engine
