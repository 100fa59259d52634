/*
 * Plays short effects by name at one shared, stored volume. Play finds the clip in a cache or
 * loads it, PlayTemp gives it to an idle pooled player, and PlayClip makes a temporary object when
 * no player is free. Cache, pool, volume and instance are static; the pool is filled in Start and
 * emptied when a manager is destroyed. A separate source carries the optional default clip and
 * follows the volume directly.
 */
#include "framework/audio/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/io/PlayerPrefs.h"

namespace Base {

namespace {
constexpr const char* PreferenceKey = "SoundManager";
} // namespace

// Creates a scene object under the parent and gives it its own audio source; the record keeps
// references to both.
SoundManager::SoundObj::SoundObj(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    sceneObject = object;
    aSource = object->AddComponent<engine::AudioSource>();
}

std::string SoundManager::TAG() { return instance_ ? "[" + std::string(StaticTypeName()) + "] " : std::string(); }

void SoundManager::SetVolume(float value) {
    if (value == volume_) return;
    volume_ = value;
    engine::PlayerPrefs::SetFloat(PreferenceKey, value);
    engine::PlayerPrefs::Save();
    SoundManager* manager = instance_.get();
    // Only the default clip's source is updated at once. Effects already sounding keep their
    // volume, and players take the new one when next started.
    if (!manager || !manager->defaultClip) return;
    if (engine::AudioSource* source = manager->audioSource.get()) {
        source->volume = value;
        if (!source->isPlaying()) source->Play();
    }
}

void SoundManager::Play(const std::string& fileName) {
    SoundManager* manager = instance_.get();
    // At volume 0 the clip is not even loaded.
    if (fileName.empty() || !manager || volume_ <= 0.0f) return;
    auto cached = allSounds_.find(fileName);
    if (cached == allSounds_.end()) {
        // The cache key is the bare file name, while the load path has the folder in front:
        // "sfx_click" is loaded from soundPath + "/sfx_click". A failed load is not cached, so the
        // next call tries again.
        if (auto clip = engine::AudioClips::Load(manager->soundPath + "/" + fileName)) {
            cached = allSounds_.emplace(fileName, std::move(clip)).first;
        }
    }
    if (cached == allSounds_.end()) {
        engine::Log::Warning(TAG() + " There is no sound file with the name [" + fileName +
                             "] Check the name and the sound folder \"" + manager->soundPath + "\".");
        return;
    }
    PlayTemp(cached->second, false, 0, 0, 0);
}

void SoundManager::PlayTemp(const engine::AudioClipPtr& clip, bool setPosition, float x, float y, float z) {
    if (!clip) return;
    engine::AudioSource* chosen = nullptr;
    // The first pass prefers an idle player that already holds this clip; the second takes any
    // idle one.
    for (const SoundObj& player : soundObjList_) {
        engine::AudioSource* source = player.aSource.get();
        if (source && source->clip == clip && !source->isPlaying()) {
            chosen = source;
            break;
        }
    }
    for (const SoundObj& player : soundObjList_) {
        if (chosen) break;
        engine::AudioSource* source = player.aSource.get();
        if (source && !source->isPlaying()) chosen = source;
    }
    // Reached when each player is busy or the pool is empty, so an effect is not dropped for lack
    // of a player.
    if (!chosen) {
        PlayClip(clip, false, 0, 0, 0, 500, 1);
        return;
    }
    if (setPosition) chosen->transform()->SetPosition({x, y, z});
    chosen->clip = clip;
    chosen->loop = false;
    chosen->volume = volume_;
    chosen->Play();
}

void SoundManager::PlayClip(const engine::AudioClipPtr& clip, bool setPosition, float x, float y, float z,
                            float maxDistance, float minDistance) {
    if (!clip) return;
    SoundManager* manager = instance_.get();
    // Without a manager the temporary object is created with no parent.
    engine::Transform* parent = manager ? manager->parrentTransform.get() : nullptr;
    engine::GameObject* player = engine::GameObject::Create("TempAudio - " + clip->name, parent);
    if (setPosition) player->transform()->SetPosition({x, y, z});
    auto* source = player->AddComponent<engine::AudioSource>();
    source->maxDistance = maxDistance;
    source->minDistance = minDistance;
    source->clip = clip;
    source->volume = volume_;
    source->Play();
    // The object is due for removal after the clip's length, so temporary players do not pile up.
    engine::Destroy(player, clip->length);
}

void SoundManager::LoadAllSounds(const std::string& path) {
    SoundManager* manager = instance_.get();
    // An empty path means the manager's own folder, provided there is a manager.
    const std::string folder = path.empty() && manager ? manager->soundPath : path;
    const auto clips = engine::AudioClips::LoadAll(folder);
    if (clips.empty()) {
        engine::Log::Error("[LoadAllSounds] " + folder + " is not correct!?");
        return;
    }
    // Clips are stored under their own names, and one already cached under that name is kept.
    for (const auto& clip : clips) allSounds_.emplace(clip->name, clip);
}

void SoundManager::ToggleSound(bool isOn) {
    // Turning on gives a click; turning off is silent.
    if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
    // The clips all start in the same call and overlap. With four idle players and ten clips, four
    // use the pool and six get temporary objects.
    for (const auto& [name, clip] : std::map(allSounds_)) PlayTemp(clip, false, 0, 0, 0);
}

void SoundManager::ResetForTests() {
    volume_ = 1.0f;
    allSounds_.clear();
    instance_.reset();
    soundObjList_.clear();
}

void SoundManager::Awake() {
    instance_ = this;
    // Pooled and temporary players are created under this object.
    parrentTransform = transform();
}

void SoundManager::Start() {
    if (loadAllSoundsAtStart) {
        LoadAllSounds(soundPath);
        // The pool is filled only together with preloading. Otherwise it gains no players here,
        // and effects fall back to temporary objects.
        for (int i = 0; i < soundObjTempList; ++i) soundObjList_.emplace_back("SoundObj", parrentTransform.get());
    }
    // Without a stored preference the volume starts at maxVolume. It is set before the controls
    // are bound because they display it.
    SetVolume(engine::PlayerPrefs::GetFloat(PreferenceKey, maxVolume));
    BindControls();
    if (defaultClip) {
        if (engine::AudioSource* source = audioSource.get()) {
            source->clip = defaultClip;
            source->volume = volume_;
        }
    }
}

void SoundManager::BindControls() {
    if (engine::Slider* slider = soundSlider.get()) {
        slider->SetMaxValue(maxVolume);
        // Set without notifying, so that showing the volume does not count as a player's change.
        // The toggle is used only when there is no slider.
        slider->SetValueWithoutNotify(volume_);
        controlSubscription_ = slider->onValueChanged.Subscribe(this, [](float v) { SetVolume(v); });
    } else if (engine::Toggle* toggle = soundToogle.get()) {
        toggle->SetIsOnWithoutNotify(volume_ != 0.0f);
        // The toggle knows two levels, so switching on gives maxVolume whatever the volume was
        // before.
        controlSubscription_ =
            toggle->onValueChanged.Subscribe(this, [this](bool on) { SetVolume(on ? maxVolume : 0.0f); });
    } else {
        engine::Log::Warning("[SoundManager] volumeSlider or soundToggle NOT FOUND!");
    }
}

void SoundManager::OnDestroy() {
    // The pooled players belong to this manager's scene.
    soundObjList_.clear();
    // The instance is cleared only if it is still this manager, so a newer one stays registered.
    if (instance_.get() == this) instance_.reset();
}

void SoundManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(audioSource);
    map.Remap(soundSlider);
    map.Remap(soundToogle);
    map.Remap(parrentTransform);
}

namespace {
const engine::ProcessState::Registrar kSoundManagerReset{"Base::SoundManager", &SoundManager::ResetForTests};
} // namespace

} // namespace Base
