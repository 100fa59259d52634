/*
 * Reads clip lengths from a JSON manifest per folder and simulates playback as a clock, with no
 * sound output here. The "clips" object of a manifest maps names to lengths, and both loaders pass
 * its entries through MakeClip. An AudioSource then advances its time in Update until the clip
 * ends or wraps.
 */
#include "engine/media/Audio.h"

#include "engine/io/Resources.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {
namespace {

/// (folder, name) of "<folder>/<name>".
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // "a/b/c" gives ("a/b", "c"); a path without a slash gives an empty folder, which Load
    // rejects.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The pointer leads into the manifest, so callers keep the manifest in a local while they use it.
const nlohmann::json* ClipsOf(const std::optional<nlohmann::json>& manifest) {
    if (!manifest || !manifest->is_object()) return nullptr;
    auto it = manifest->find("clips");
    return it != manifest->end() && it->is_object() ? &*it : nullptr;
}

AudioClipPtr MakeClip(const std::string& name, const nlohmann::json& length) {
    // The type test comes first because get would throw on a non-number. The negated comparison
    // rejects NaN as well as negative lengths; 0 is accepted.
    if (!length.is_number() || !(length.get<double>() >= 0.0)) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{name, length.get<float>()});
}

int vibrations = 0;

} // namespace

AudioClipPtr AudioClips::Load(const std::string& path) {
    const auto [folder, name] = SplitPath(path);
    if (folder.empty() || name.empty() || !Resources::Exists(folder)) return nullptr;
    const auto manifest = Resources::Load(folder);
    const nlohmann::json* clips = ClipsOf(manifest);
    if (!clips) return nullptr;
    auto it = clips->find(name);
    return it == clips->end() ? nullptr : MakeClip(name, *it);
}

std::vector<AudioClipPtr> AudioClips::LoadAll(const std::string& folder) {
    std::vector<AudioClipPtr> out;
    if (folder.empty() || !Resources::Exists(folder)) return out;
    const auto manifest = Resources::Load(folder);
    if (const nlohmann::json* clips = ClipsOf(manifest)) {
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            if (auto clip = MakeClip(it.key(), it.value())) out.push_back(std::move(clip));
        }
    }
    return out;
}

void AudioSource::Play() {
    if (!clip) return;
    if (playing_) time_ = 0.0f;  // a second Play restarts the clip
    playing_ = true;
    paused_ = false;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Update() {
    if (!isPlaying() || !clip) return;
    // Unscaled time ignores the game's time scale, and a negative pitch still moves forward.
    time_ += Time::unscaledDeltaTime() * std::fabs(pitch);
    if (time_ < clip->length) return;
    // With a length of 2 s, a time of 4.5 wraps to 0.5. A zero-length clip stops even when
    // looping, as fmod by 0 gives NaN.
    if (loop && clip->length > 0.0f) {
        time_ = std::fmod(time_, clip->length);
    } else {
        Stop();
    }
}

void Vibration::Vibrate() { ++vibrations; }
int Vibration::count() { return vibrations; }
void Vibration::Reset() { vibrations = 0; }

} // namespace engine
