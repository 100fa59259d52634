/*
 * Keeps the ad manager's single instance and the process-wide state that the static operations
 * share. Awake claims the instance, and Start then connects the test controls and profile events,
 * which lead to a banner layout update. Settings, profile, configuration and the pacing clock are
 * filled on first use, so the getters work before the manager object exists. Queries on the
 * instance answer with neutral defaults while there is none.
 */
#include "services/ads/AdsManager.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "services/ads/AdOpen.h"
#include "services/ads/AdvertyHelper.h"
#include "services/ads/PersistentInstance.h"
#include "services/ads/networks/AdmobHelper.h"
#include "services/ads/networks/IronHelper.h"
#include "services/ads/networks/MaxHelper.h"

#include <exception>

namespace Base::Ads {

void AdsManager::Awake() {
    engine::ProcessState::Register("AdsManager", &AdsManager::ResetForTests);
    ClaimInstance(instance, this, "[AdsManager] ");
}

void AdsManager::Start() {
    // A component that did not win the claim in Awake stops here, so profile changes are not
    // handled twice.
    if (instance.get() != this) return;
    WireTestControls();
    vipSubscription_ = game::UserDataBase::OnVIPChanged.Subscribe(
        this, [this](bool) { OnProfileAdsChanged("UserData_OnVIPChanged"); });
    removedAdsSubscription_ = game::UserDataBase::OnRemovedAdsChanged.Subscribe(
        this, [this](bool) { OnProfileAdsChanged("OnRemovedAdsChanged"); });
}

void AdsManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(interstitialButton);
    map.Remap(videoRewarded);
    map.Remap(removeAdsToggle);
    map.Remap(parentTransform);
}

// The new value is not passed on, because UpdateBannerArea reads the current ad state through
// IsNotShowAds.
void AdsManager::OnProfileAdsChanged(const char* line) {
    Log(line);
    UpdateBannerArea();
}

void AdsManager::WireTestControls() {
    engine::Ref<AdsManager> self(this);
    testControlSubscriptions_.clear();
    if (auto* button = interstitialButton.get()) {
        // Removes every listener on the button, including any added elsewhere, so one click runs
        // the test once.
        button->onClick.Clear();
        testControlSubscriptions_.push_back(button->onClick.Subscribe(this, [self] {
            if (self) self->TestInterstitial();
        }));
    }
    if (auto* button = videoRewarded.get()) {
        button->onClick.Clear();
        testControlSubscriptions_.push_back(button->onClick.Subscribe(this, [self] {
            if (self) self->TestVideoReward();
        }));
    }
    if (auto* toggle = removeAdsToggle.get()) {
        toggle->onValueChanged.Clear();
        testControlSubscriptions_.push_back(toggle->onValueChanged.Subscribe(this, [](bool) { UpdateBannerArea(); }));
    }
}

void AdsManager::TestInterstitial() {
    // Moves the shared pacing clock back, so thresholds up to 180 seconds count as passed. Ads
    // switched off or already on screen still fail the pacing test.
    SetLastTimeShowAd(engine::DateTime::Now().AddSeconds(-180.0));
    ShowInterstitial([](AdEvent event, AdType) { LogWarning("Test Interstitial: " + std::string(AdEventName(event))); },
                     "default", "default", false);
}

void AdsManager::TestVideoReward() {
    SetLastTimeShowAd(engine::DateTime::Now().AddSeconds(-60.0));
    ShowVideoReward([](AdEvent event, AdType) { Log("Test VideoReward: " + std::string(AdEventName(event))); },
                    "default", "default");
}

void AdsManager::ShowInterstitial(const std::string& item) {
    if (GameConfig()->forceInterEverywhere) ShowInterstitial(nullptr, "forceInterEverywhere", item, false);
}

bool AdsManager::CheckInstance() {
    if (instance) return true;
    // The result is judged by `instance` alone, which relies on the new object's Awake having
    // claimed it by the time this call returns.
    engine::Prefabs::Instantiate(ResourcePath);
    if (instance) return true;
    LogError(std::string("[AdsManager] AdsManager NULL --> Resources/") + ResourcePath);
    return false;
}

engine::DateTime AdsManager::LastTimeShowAd() {
    // The start is fixed at the first call and not moved by later ones. First asked at 12:00, the
    // clock reads 11:50, so a threshold of 600 seconds passes at once and one of 700 needs 100
    // seconds more.
    if (!lastTimeShowAd_) lastTimeShowAd_ = engine::DateTime::Now().AddSeconds(-InitialPacingOffset);
    return *lastTimeShowAd_;
}

void AdsManager::SetLastTimeShowAd(engine::DateTime time) { lastTimeShowAd_ = time; }

std::vector<AdMediation> AdsManager::AdsNetwork() {
    return instance ? instance->adsNetWork : std::vector<AdMediation>{};
}

AdMediation AdsManager::DefaultMediation() {
    if (!instance || instance->adsNetWork.empty()) return AdMediation::NONE;
    return instance->adsNetWork.front();
}

bool AdsManager::HasNetwork(AdMediation mediation) {
    if (!instance) return false;
    for (AdMediation m : instance->adsNetWork)
        if (m == mediation) return true;
    return false;
}

std::shared_ptr<const AdsSettings> AdsManager::Settings() {
    // Only a found asset is remembered; while it is missing, each call looks again and callers
    // must handle nullptr.
    if (!settings_) settings_ = AdsSettings::Instance();
    return settings_;
}

void AdsManager::SetSettings(std::shared_ptr<const AdsSettings> settings) {
    // Copied before the move below; in the opposite order the cache would be left empty.
    settings_ = settings;
    AdsSettings::SetInstance(std::move(settings));
}

bool AdsManager::IsDebug() { return instance && instance->isDebug; }

void AdsManager::SetIsDebug(bool debug) {
    if (instance) instance->isDebug = debug;
}

bool AdsManager::LoadBackupOnInitDone() { return instance && instance->loadBackupOnInitDone; }
bool AdsManager::TestForceBackup() { return instance && instance->testForceBackup; }
std::string AdsManager::TestDeviceId() { return instance ? instance->testDeviceId : std::string(); }

Base::Ads::BannerPos AdsManager::BannerPos() {
    const auto settings = Settings();
    return settings ? settings->bannerPosition : Base::Ads::BannerPos::NONE;
}

// The live profile replaces the remembered one on each call, so a fresh default gives way once
// real data is loaded. The result is never null, and IsNotShowAds dereferences it unchecked.
std::shared_ptr<game::UserData> AdsManager::UserData() {
    if (game::DataManager::UserData) userData_ = game::DataManager::UserData;
    if (!userData_) userData_ = std::make_shared<game::UserData>();
    return userData_;
}

std::shared_ptr<game::GameConfig> AdsManager::GameConfig() {
    if (game::DataManager::GameConfig) gameConfig_ = game::DataManager::GameConfig;
    if (!gameConfig_) gameConfig_ = std::make_shared<game::GameConfig>();
    return gameConfig_;
}

void AdsManager::PauseApp(bool pause) {
    if (pause) {
        SetVolumeFade(0.0f, 0.25f);
        // The fade started above still runs at time scale 0, because its tween uses unscaled time.
        engine::Time::SetTimeScale(0.0f);
    } else {
        // Sets normal speed outright; a different scale in force before the pause is not restored.
        engine::Time::SetTimeScale(1.0f);
        SetVolumeFade(1.0f, 1.0f);
    }
}

void AdsManager::SetVolumeFade(float endValue, float duration) {
    const engine::TweenId id = std::string("SetVolumeFade");
    // Only one fade runs at a time: a resume during the pause fade stops it and continues from the
    // volume reached so far, instead of both writing the volume.
    engine::Tweens::Kill(id);
    engine::Tweens::To<float>([] { return engine::AudioListener::volume(); },
                              [](float volume) { engine::AudioListener::SetVolume(volume); }, endValue, duration)
        .SetId(id)
        .SetUnscaled(true);
}

void AdsManager::Log(std::string_view message) {
    // Without an instance IsDebug is false, so debug lines logged before the manager exists are
    // dropped.
    if (IsDebug()) engine::Log::Info(message);
}

void AdsManager::LogWarning(std::string_view message) {
    if (IsDebug()) engine::Log::Warning(message);
}

void AdsManager::LogError(std::string_view message) { engine::Log::Error(message); }
void AdsManager::LogException(std::string_view message) { engine::Log::Exception(message); }

void AdsManager::ResetForTests() {
    // Only the reference is dropped; the component is not destroyed here.
    instance.reset();
    AdsBannerAreaList.clear();
    totalSuccess = totalInterSuccess = totalRewardSuccess = 0;
    IsInit = false;
    interToReward = rewardToInter = false;
    isTimeToShowAds = isTimeToShowAdOpen = true;
    LastAdEvent = AdEvent::Load;
    LastAdType = AdType::Inter;
    LastMediation = AdMediation::NONE;
    OnStateChanged.Clear();
    lastTimeShowAd_.reset();
    // The local cache and the AdsSettings state are cleared together, otherwise Settings() could
    // pick up the previous run's object again.
    settings_.reset();
    AdsSettings::ResetForTests();
    userData_.reset();
    gameConfig_.reset();
    // onScreenEvent_ can keep old values, since it is read only for a format marked on screen and
    // is written whenever that mark is set.
    onScreen_.fill(false);
    initRunning_ = false;
    IronHelper::ResetForTests();
    AdmobHelper::ResetForTests();
    MaxHelper::ResetForTests();
    AdOpen::ResetForTests();
    AdvertyHelper::ResetForTests();
}

} // namespace Base::Ads
