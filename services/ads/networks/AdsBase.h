#pragma once
// The common base of every ad network wrapper: the bookkeeping of the
// interstitial and rewarded formats and the reactions to the outcomes of a
// full-screen ad (shown, failed to show, failed to load, closed, reward
// earned). Each wrapper type T derives from AdsBase<T>, so every wrapper type
// has its own copy of the shared fields, and supplies FormatInit(type) and
// FormatLoad(type). Both formats run through the same operations, chosen by
// their AdType (Inter or Reward).
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/tween/TweenRunner.h"
#include "services/ads/AdTypes.h"
#include "services/ads/AdsManager.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Base::Ads {

/// Bookkeeping of one full-screen format, shared by the objects of one wrapper type.
struct AdFormatShared {
    /// Names of the current request, used in its status reports.
    std::string placementName;
    std::string itemName;
    /// The format has been set up (listeners subscribed).
    bool isInit = false;
    /// Automatic reloads after load failures, and how many were used.
    std::int32_t countMax = 3;
    std::int32_t countTry = 0;
};

/// The ad of one format that one wrapper object is showing.
struct AdFormatLive {
    /// The callback of the request being shown.
    AdCallback onShowSuccess;
    /// The furthest step the current ad reached (ShowStart, ShowSuccess, or Load after a close).
    AdEvent event = AdEvent::Offer;
    /// This format's show paused the game and has not resumed it yet.
    bool pausedGame = false;
};

/// The network format of a full-screen ad type.
inline engine::AdFormat FormatOf(AdType type) {
    return type == AdType::Reward ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial;
}

/// Which wrapper operation a log line names.
inline std::string ShowLabel(AdType type) { return type == AdType::Reward ? "ShowRewarded" : "ShowInterstitial"; }

template <class T>
class AdsBase : public engine::Component {
public:
    /// Unscaled seconds between a load failure and the automatic reload.
    static constexpr float ReloadDelaySeconds = 15.0f;

    static inline std::string TAG = "[ADS] ";
    static inline AdFormatShared inter{"DefaultInterstitial", "Default"};
    static inline AdFormatShared reward{"DefaultRewardedVideo", "Default"};
    static inline engine::Ref<T> instance;

    /// The network this wrapper stands for in its status reports.
    AdMediation mediation = AdMediation::NONE;
    AdFormatLive interLive;
    AdFormatLive rewardLive;

    static AdFormatShared& Shared(AdType type) { return type == AdType::Reward ? reward : inter; }
    AdFormatLive& Live(AdType type) { return type == AdType::Reward ? rewardLive : interLive; }
    static bool IsInitInter() { return inter.isInit; }
    static bool IsInitReward() { return reward.isInit; }

    /// A show request: shows a ready ad, or reports why not (ShowNotAvailable
    /// online with `onlineMissing` in the log, ShowNoInternet offline) and
    /// reloads. Without the wrapper object it raises AdsUnavailable, which the
    /// manager reports to its caller.
    static void ShowFormat(AdType type, const AdCallback& onSuccess, const std::string& placementName,
                           const std::string& itemName, std::string_view onlineMissing) {
        T* self = instance.get();
        if (!self) throw AdsUnavailable(TAG + "instance NULL");
        try {
            AdFormatShared& shared = Shared(type);
            shared.placementName = placementName;
            shared.itemName = itemName;
            if (!shared.isInit) self->FormatInit(type);
            if (T::Sdk().IsReady(FormatOf(type))) {
                AdsManager::Log(TAG + ShowLabel(type) + " -> Ready");
                self->FormatShow(type, onSuccess);
                T::Sdk().Show(FormatOf(type), placementName);
                return;
            }
            const bool online = AdsManager::IsConnected();
            engine::Log::Error(TAG + ShowLabel(type) + " -> " + std::string(online ? onlineMissing : "NotInternet"));
            const AdEvent event = online ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
            self->ReportStatus(type, event);
            Report(onSuccess, event, type);
            shared.countTry = 0;
            self->FormatLoad(type);
        } catch (const std::exception& e) {
            engine::Log::Exception(TAG + ShowLabel(type) + " " + e.what());
            self->OnShowFailed(type);
        }
    }

    /// The load of a format: reports Load, then LoadAvaiable when an ad is
    /// ready already, otherwise asks the network. True when it was ready.
    bool LoadUnlessReady(AdType type, const engine::AdLoadRequest& request) {
        ReportStatus(type, AdEvent::Load);
        if (T::Sdk().IsReady(FormatOf(type))) {
            ReportStatus(type, AdEvent::LoadAvaiable);
            return true;
        }
        T::Sdk().Load(FormatOf(type), request);
        return false;
    }

    /// The events of a full-screen format that every wrapper handles alike;
    /// T supplies HandleLoaded, HandleLoadFailed and HandleShowFailed.
    engine::AdListener FormatListener(AdType type) {
        engine::Ref<T> ref(&Self());
        engine::AdListener listener;
        listener.onLoaded = [ref, type](const engine::AdInfo& info) {
            if (T* helper = ref.get()) helper->HandleLoaded(type, info);
        };
        listener.onLoadFailed = [ref, type](const engine::AdError& error) {
            if (T* helper = ref.get()) helper->HandleLoadFailed(type, error);
        };
        auto success = [ref, type] {
            if (T* helper = ref.get()) helper->OnShowSuscess(type);
        };
        if (type == AdType::Inter) {
            listener.onImpression = [success](const engine::AdInfo&) { success(); };
        } else {
            listener.onRewarded = [success](const engine::AdReward&) { success(); };
        }
        listener.onShowFailed = [ref, type](const engine::AdError& error) {
            if (T* helper = ref.get()) helper->HandleShowFailed(type, error);
        };
        listener.onClosed = [ref, type] {
            if (T* helper = ref.get()) helper->OnClose(type);
        };
        return listener;
    }

    /// An ad of the format has loaded: the reload count starts again.
    void OnFormatReady(AdType type) {
        Shared(type).countTry = 0;
        if (type == AdType::Inter) {
            ReportStatus(type, AdEvent::LoadAvaiable);
        } else {
            AdsManager::Log(TAG + "RewardOnReady: True");
        }
    }

    /// Called just before the wrapper asks its network to present a ready ad.
    void FormatShow(AdType type, AdCallback callback) {
        AdsManager::PauseApp(true);
        AdFormatLive& live = Live(type);
        live.pausedGame = true;
        live.event = AdEvent::ShowStart;
        live.onShowSuccess = std::move(callback);
        Shared(type).countTry = 0;
        ReportStatus(type, AdEvent::ShowStart);
    }

    /// The ad was shown (interstitial) or its reward earned (rewarded): counts
    /// the success and pays the caller once.
    void OnShowSuscess(AdType type) {
        AdFormatLive& live = Live(type);
        live.event = AdEvent::ShowSuccess;
        AdCallback callback = std::exchange(live.onShowSuccess, nullptr);
        ReportStatus(type, AdEvent::ShowSuccess);
        Report(callback, AdEvent::ShowSuccess, type);
        engine::Log::Info(TAG + std::string(AdTypeName(type)) + "OnShowSuscess");
    }

    void OnClose(AdType type) {
        AdFormatLive& live = Live(type);
        engine::Log::Info(TAG + (type == AdType::Reward ? "RewardOnClose: " : "InterOnClose ") +
                          std::string(AdEventName(live.event)));
        try {
            ResumeIfPaused(live);
            ReportStatus(type, AdEvent::Close);
            live.event = AdEvent::Load;
            Self().FormatLoad(type);
        } catch (const std::exception& e) {
            engine::Log::Exception(TAG + std::string(AdTypeName(type)) + "OnClose " + e.what());
            Report(std::exchange(live.onShowSuccess, nullptr), AdEvent::Exception, type);
        }
    }

    void OnShowFailed(AdType type) {
        AdFormatLive& live = Live(type);
        ResumeIfPaused(live);
        Report(std::exchange(live.onShowSuccess, nullptr), AdEvent::ShowFailed, type);
        Self().FormatLoad(type);
    }

    /// Reports the failure to a waiting caller and schedules at most
    /// countMax reloads, ReloadDelaySeconds apart.
    void OnLoadFailed(AdType type) {
        AdFormatLive& live = Live(type);
        ResumeIfPaused(live);
        Report(std::exchange(live.onShowSuccess, nullptr), AdEvent::LoadNotAvaiable, type);
        AdFormatShared& shared = Shared(type);
        if (shared.countTry >= shared.countMax) return;
        ++shared.countTry;
        engine::Ref<T> self(&Self());
        engine::Tweens::DelayedCall(
            ReloadDelaySeconds,
            [self, type] {
                if (self) self->FormatLoad(type);
            },
            true)
            .SetLink(this);
    }

    /// Back to a fresh run: default names, uninitialised formats, no instance.
    static void ResetSharedForTests() {
        TAG = "[ADS] ";
        inter = AdFormatShared{"DefaultInterstitial", "Default"};
        reward = AdFormatShared{"DefaultRewardedVideo", "Default"};
        instance.reset();
    }

protected:
    void ReportStatus(AdType type, AdEvent event) const {
        const AdFormatShared& shared = Shared(type);
        AdsManager::SetStatus(type, event, shared.placementName, shared.itemName, mediation);
    }

private:
    T& Self() { return static_cast<T&>(*this); }
    static void ResumeIfPaused(AdFormatLive& live) {
        if (!live.pausedGame) return;
        live.pausedGame = false;
        AdsManager::PauseApp(false);
    }
};

} // namespace Base::Ads
