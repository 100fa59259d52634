/*
 * Looks up clips in folder manifests, advances the play position of sources, and keeps the queue
 * of enabled listeners. No sound is produced: a source is a clock that Update moves on, with one
 * clip position and a list of one-shots counting down beside it. Both share one pause flag and one
 * pitch.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/io/Resources.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {
namespace {

/// (folder, name) of "<folder>/<name>".
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // The last slash splits, so "Sounds/ui/click" gives "Sounds/ui" and "click". A path without a
    // slash has an empty folder, which Load refuses.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The result points into `manifest`, so callers keep the manifest in a local for as long as they
// use it.
const nlohmann::json* ClipsOf(const std::optional<nlohmann::json>& manifest) {
    if (!manifest || !manifest->is_object()) return nullptr;
    auto it = manifest->find("clips");
    return it != manifest->end() && it->is_object() ? &*it : nullptr;
}

AudioClipPtr MakeClip(const std::string& name, const nlohmann::json& length) {
    // Written as a negated >= so that NaN is refused along with negative lengths; zero is
    // accepted.
    if (!length.is_number() || !(length.get<double>() >= 0.0)) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{name, length.get<float>()});
}

float listenerVolume = 1.0f;

/// Enabled listeners in the order they were enabled.
std::vector<Ref<AudioListener>>& EnabledListeners() {
    static std::vector<Ref<AudioListener>> listeners;
    // Destroyed listeners are dropped on every access, so the front entry is one that still
    // exists.
    std::erase_if(listeners, [](const Ref<AudioListener>& l) { return !l; });
    return listeners;
}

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
    // A paused clip still counts as playing, so Play starts it over from 0; UnPause is what
    // resumes it.
    if (playing_) time_ = 0.0f; // a second Play restarts the clip
    playing_ = true;
    paused_ = false;
    ++playCount_;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
    if (oneShot) oneShots_.push_back({oneShot, oneShot->length});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Ignored when idle, as the flag would otherwise hold back the next one-shot.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Update() {
    if (!isPlaying()) return;
    // A negative pitch also moves forward, and a pitch of 0 holds the clip and the one-shots in
    // place.
    const float played = Time::unscaledDeltaTime() * std::fabs(pitch);
    for (OneShot& shot : oneShots_) shot.remaining -= played;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0.0f; });
    if (!playing_ || !clip) return;
    time_ += played;
    if (time_ < clip->length) return;
    if (loop && clip->length > 0.0f) {
        // The overshoot carries into the next round: 4.5 seconds in a 2-second clip continues at
        // 0.5. A zero-length clip stops instead, since fmod by zero gives NaN.
        time_ = std::fmod(time_, clip->length);
    } else {
        playing_ = false; // one-shots play on
        time_ = 0.0f;
    }
}

float AudioListener::volume() { return listenerVolume; }

void AudioListener::SetVolume(float volume) { listenerVolume = Mathf::Clamp01(volume); }

AudioListener* AudioListener::current() {
    auto& listeners = EnabledListeners();
    return listeners.empty() ? nullptr : listeners.front().get();
}

void AudioListener::OnEnable() {
    auto& listeners = EnabledListeners();
    if (!listeners.empty()) {
        Log::Warning("[AudioListener] more than one audio listener is enabled; \"" + listeners.front()->name() +
                     "\" keeps hearing, not \"" + name() + "\"");
    }
    // A listener enabled again joins at the back; when the front one is disabled, the next in line
    // hears.
    listeners.push_back(Ref<AudioListener>(this));
}

void AudioListener::OnDisable() {
    std::erase_if(EnabledListeners(), [this](const Ref<AudioListener>& l) { return l.get() == this; });
}

} // namespace engine
