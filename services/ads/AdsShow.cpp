// The show operations of the manager: the checks of a request and the order
// in which it tries the networks.
#include "data/config/GameConfig.h"
#include "data/profile/UserData.h"
#include "engine/text/TextFormat.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/AdmobHelper.h"
#include "services/ads/networks/IronHelper.h"
#include "services/ads/networks/MaxHelper.h"

#include <exception>

namespace Base::Ads {
namespace {

// Changes the string in place. The show methods take their names by value, so the caller's strings
// stay untouched.
void DefaultWhenEmpty(std::string& name) {
    if (name.empty()) name = "default";
}

// The backup switch comes first, then whether AdMob has set up the requested format.
std::string Flags(bool backup, bool admobFormatInit) {
    return std::string(FlagText(backup)) + " " + std::string(FlagText(admobFormatInit));
}

} // namespace

// MAX is not asked, here or for rewarded ads: with MAX as the default network the answer still
// comes from IronSource and AdMob alone.
bool AdsManager::InterIsReady() { return IronHelper::InterIsReady() || AdmobHelper::InterIsReady(); }
bool AdsManager::RewardIsReady() { return IronHelper::RewardIsReady() || AdmobHelper::RewardIsReady(); }

// Runs on each show request. DOInit() returns at once when start-up is done and waits when another
// run is under way, so repeated requests do not start the networks twice.
void AdsManager::LaunchInit() {
    if (instance) instance->StartCoroutine(DOInit());
}

// The checks run from cheapest to most specific: manager present, player level, timing, the ratio
// rule, then the choice of network. The first one that stops the request ends it.
void AdsManager::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName,
                                  bool forceToShow) {
    if (!instance) {
        LogError("[AdsManager] AdsManager NULL --> ShowInterstitial");
        Report(onSuccess, AdEvent::ShowNotAvailable, AdType::Inter);
        return;
    }
    try {
        // Start-up is only launched, not awaited. The request goes on with whatever networks are
        // ready at this moment.
        LaunchInit();
        const auto config = GameConfig();
        const auto user = UserData();
        // Refreshed on each request because ChooseInterNetwork() reads the member, not the config.
        interToReward = config->forceInterToReward;
        Log(engine::TextFormat::Composite(
            "[AdsManager] ShowInterstitial IRON {0} MAX {1} ADMOB {2} LastAdEvent {3} IsTime {4} TotalSuccess {5} ",
            {FlagText(IronHelper::InterIsReady()), FlagText(false), FlagText(AdmobHelper::InterIsReady()),
             AdEventName(LastAdEvent), FlagText(IsTimeToShowAds()), totalSuccess}));
        const int fromLevel = config->adShowFromLevel();
        // The level gate holds even when forceToShow is set. With fromLevel 5, a player with 4
        // completed is stopped and one with 5 goes on.
        if (user->totalComplete < fromLevel) {
            LogWarning("[AdsManager] adShowFromLevel " + std::to_string(user->totalComplete) + "/" +
                       std::to_string(fromLevel) + " --> return");
            return;
        }
        // forceToShow skips the time check only; IsNotShowAds() still stops a forced request.
        if ((!forceToShow && !IsTimeToShowAds()) || IsNotShowAds()) {
            Report(onSuccess, AdEvent::ShowNotTime, AdType::Inter);
            return;
        }
        const auto settings = Settings();
        // Thrown so that the handler below reports ShowFailed to the callback, as for other
        // exceptions in this block.
        if (!settings) throw AdsUnavailable("AdsSettings NULL");
        const double ratio = settings->ratioInterPerReward;
        // The + 1.0 keeps the divisor above zero before the first rewarded success. With a ratio
        // of 3 and no rewards yet, 2 interstitials give 2.001 and stay below, while 3 give 3.001
        // and switch. After one reward it takes 6, as 6.001 / 2 is 3.0005.
        const double quotient = (totalInterSuccess + 0.001) / (totalRewardSuccess + 1.0);
        if (ratio > 0.0 && quotient >= ratio) {
            Log(engine::TextFormat::Composite("[AdsManager] ShowInterstitial RatioInterPerReward {0}/{1}",
                                              {quotient, ratio}));
            // The same callback moves to the rewarded request, so the caller may be told about a
            // rewarded ad after asking for an interstitial. No interstitial Show status is
            // recorded on this path.
            ShowVideoReward(onSuccess, placementName, itemName);
            return;
        }
        // Recorded before the empty names are filled in: listeners and analytics get the names as
        // the caller passed them, while the networks get "default".
        SetStatus(AdType::Inter, AdEvent::Show, placementName, itemName, DefaultMediation());
        DefaultWhenEmpty(placementName);
        DefaultWhenEmpty(itemName);
        ChooseInterNetwork(onSuccess, placementName, itemName);
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] ShowInterstitial Exception: ") + e.what());
        Report(onSuccess, AdEvent::ShowFailed, AdType::Inter);
    }
}

// Has no level, time or ratio check, because IsTimeToShowAds() is only logged here. Exceptions are
// reported as AdEvent::Exception, where the interstitial path uses ShowFailed.
void AdsManager::ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemName) {
    if (!instance) {
        LogError("[AdsManager] AdsManager NULL --> ShowVideoReward");
        Report(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
        return;
    }
    try {
        LaunchInit();
        Log(engine::TextFormat::Composite(
            "[AdsManager] ShowVideoReward IRON {0} MAX {1} ADMOB {2} LastAdEvent {3} IsTime {4}",
            {FlagText(IronHelper::RewardIsReady()), FlagText(false), FlagText(AdmobHelper::RewardIsReady()),
             AdEventName(LastAdEvent), FlagText(IsTimeToShowAds())}));
        // Refreshed for ChooseRewardNetwork(), which reads the member when no rewarded ad is
        // ready.
        rewardToInter = GameConfig()->forceRewardToInter;
        SetStatus(AdType::Reward, AdEvent::Show, placementName, itemName, DefaultMediation());
        DefaultWhenEmpty(placementName);
        DefaultWhenEmpty(itemName);
        ChooseRewardNetwork(onSuccess, placementName, itemName);
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] ShowVideoReward Exception: ") + e.what());
        Report(onSuccess, AdEvent::Exception, AdType::Reward);
    }
}

// Takes the first branch whose ad is ready and hands the callback to one wrapper. When nothing is
// ready, the default network is still asked to show and AdMob is prepared for later requests.
void AdsManager::ChooseInterNetwork(const AdCallback& onSuccess, const std::string& placementName,
                                    const std::string& itemName) {
    // Used only in the log text; InitBackup() checks the same setting for itself.
    const bool useBackup = GameConfig()->adUseBackup;
    switch (DefaultMediation()) {
    case AdMediation::IRON:
        // TestForceBackup() passes over a ready IronSource ad so that the AdMob branch can be
        // tried. If AdMob has nothing ready either, the request can still come back to IronSource
        // in the branches below.
        if (IronHelper::InterIsReady() && !TestForceBackup()) {
            Log("[AdsManager] ShowInterstitial IRON Show");
            IronHelper::ShowInterstitial(onSuccess, placementName, itemName);
        } else if (HasNetwork(AdMediation::ADMOD) && AdmobHelper::InterIsReady()) {
            Log("[AdsManager] ShowInterstitial IRON --> ADMOD Show");
            // Logged with the network that takes over, not the default one, and before the show
            // call, so the switch precedes whatever the wrapper reports.
            LogSwitch(AdType::Inter, "_iron_admob", placementName, itemName, AdMediation::ADMOD);
            AdmobHelper::ShowInterstitial(onSuccess, placementName, itemName);
        } else if (interToReward && IronHelper::RewardIsReady()) {
            Log("[AdsManager] ShowInterstitial IRON Inter --> IRON Reward");
            // Only the ad format changes here, so the event keeps the default network.
            LogSwitch(AdType::Inter, "_Reward", placementName, itemName, DefaultMediation());
            IronHelper::ShowRewarded(onSuccess, placementName, itemName);
        } else {
            Log("[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> Try show AdUseBackup: " +
                Flags(useBackup, AdmobHelper::IsInitInter()));
            // The wrapper gets the request and the callback although no ad is ready. The backup
            // set-up that follows runs as a coroutine, so this request does not wait for it.
            IronHelper::ShowInterstitial(onSuccess, placementName, itemName);
            InitBackup(AdType::Inter, "[AdsManager] ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init Inter");
        }
        return;
    // MAX has no readiness check, so ready ads of the other two networks go first and MAX is asked
    // last. Neither interToReward nor TestForceBackup() plays a part in this case.
    case AdMediation::MAX:
        if (HasNetwork(AdMediation::IRON) && IronHelper::InterIsReady()) {
            Log("[AdsManager] ShowInterstitial MAX --> IRON Show");
            LogSwitch(AdType::Inter, "_max_iron", placementName, itemName, AdMediation::IRON);
            IronHelper::ShowInterstitial(onSuccess, placementName, itemName);
        } else if (HasNetwork(AdMediation::ADMOD) && AdmobHelper::InterIsReady()) {
            Log("[AdsManager] ShowInterstitial MAX --> ADMOD Show");
            LogSwitch(AdType::Inter, "_max_admob", placementName, itemName, AdMediation::ADMOD);
            AdmobHelper::ShowInterstitial(onSuccess, placementName, itemName);
        } else {
            Log("[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> Try show AdUseBackup: " +
                Flags(useBackup, AdmobHelper::IsInitInter()));
            MaxHelper::ShowInterstitial(onSuccess, placementName, itemName);
            InitBackup(AdType::Inter, "[AdsManager] ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Inter");
        }
        return;
    // Reached for a default network other than IRON and MAX. No wrapper receives the callback
    // here, so the outcome has to be reported directly.
    default:
        LogWarning("[AdsManager] ShowInterstitial Show --> NOT AVAIABLE ------------------------------");
        Report(onSuccess, AdEvent::ShowNotAvailable, AdType::Inter);
        SetStatus(AdType::Inter, AdEvent::ShowNotAvailable, placementName, itemName, DefaultMediation());
        return;
    }
}

// Follows the same order as ChooseInterNetwork(), with the formats swapped: rewardToInter allows
// an IronSource interstitial to stand in for a missing rewarded ad.
void AdsManager::ChooseRewardNetwork(const AdCallback& onSuccess, const std::string& placementName,
                                     const std::string& itemName) {
    const bool useBackup = GameConfig()->adUseBackup;
    switch (DefaultMediation()) {
    case AdMediation::IRON:
        if (IronHelper::RewardIsReady() && !TestForceBackup()) {
            IronHelper::ShowRewarded(onSuccess, placementName, itemName);
        } else if (HasNetwork(AdMediation::ADMOD) && AdmobHelper::RewardIsReady()) {
            Log("[AdsManager] ShowVideoReward IRON --> ADMOD");
            LogSwitch(AdType::Reward, "_iron_admob", placementName, itemName, AdMediation::ADMOD);
            AdmobHelper::ShowRewarded(onSuccess, placementName, itemName);
        } else if (rewardToInter && IronHelper::InterIsReady()) {
            Log("[AdsManager] ShowVideoReward IRON Reward --> IRON Inter");
            // The event names the requested type, Reward, with the suffix telling what was shown
            // in its place.
            LogSwitch(AdType::Reward, "_Inter", placementName, itemName, DefaultMediation());
            IronHelper::ShowInterstitial(onSuccess, placementName, itemName);
        } else {
            Log("[AdsManager] ShowVideoReward IRON Reward --> NOT AVAIABLE --> Try show AdUseBackup: " +
                Flags(useBackup, AdmobHelper::IsInitReward()));
            // As with interstitials, the default network keeps the callback and AdMob is prepared
            // only for a later request.
            IronHelper::ShowRewarded(onSuccess, placementName, itemName);
            InitBackup(AdType::Reward,
                       "[AdsManager] ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward");
        }
        return;
    // Ready IronSource and AdMob ads again come before MAX, whose own readiness is not known here.
    case AdMediation::MAX:
        if (HasNetwork(AdMediation::IRON) && IronHelper::RewardIsReady()) {
            Log("[AdsManager] ShowVideoReward MAX --> IRON");
            LogSwitch(AdType::Reward, "_max_iron", placementName, itemName, AdMediation::IRON);
            IronHelper::ShowRewarded(onSuccess, placementName, itemName);
        } else if (HasNetwork(AdMediation::ADMOD) && AdmobHelper::RewardIsReady()) {
            Log("[AdsManager] ShowVideoReward MAX --> ADMOD");
            LogSwitch(AdType::Reward, "_max_admob", placementName, itemName, AdMediation::ADMOD);
            AdmobHelper::ShowRewarded(onSuccess, placementName, itemName);
        } else {
            Log("[AdsManager] ShowVideoReward MAX Inter --> NOT AVAIABLE --> Try show AdUseBackup: " +
                Flags(useBackup, AdmobHelper::IsInitReward()));
            MaxHelper::ShowRewarded(onSuccess, placementName, itemName);
            InitBackup(AdType::Reward,
                       "[AdsManager] ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward");
        }
        return;
    // Without a wrapper to answer, the callback and the status are both served here. For a
    // rewarded ad SetStatus() also shows the player the "not ready" notice.
    default:
        LogWarning("[AdsManager] ShowVideoReward --> NOT AVAIABLE ------------------------------");
        Report(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
        SetStatus(AdType::Reward, AdEvent::ShowNotAvailable, placementName, itemName, DefaultMediation());
        return;
    }
}

// The event name is "ad_", the type that was asked for and the suffix, so a switch is counted
// under the request and not under the ad that replaced it.
void AdsManager::LogSwitch(AdType requested, std::string_view suffix, const std::string& placementName,
                           const std::string& itemName, AdMediation mediation) {
    LogEvent("ad_" + std::string(AdTypeName(requested)) + std::string(suffix),
             ParamsBase(placementName, itemName, mediation));
}

// Prepares AdMob after another network had no ad. It is called from the last show branches and
// from SetStatus() when a load finds nothing; the latter passes an empty message to stay out of
// the log.
void AdsManager::InitBackup(AdType format, std::string_view message) {
    // The choices below treat whatever is not Inter as Reward, so other formats must leave here.
    if (format != AdType::Inter && format != AdType::Reward) return;
    if (!GameConfig()->adUseBackup || !HasNetwork(AdMediation::ADMOD) || !instance) return;
    const bool formatReady = format == AdType::Inter ? AdmobHelper::IsInitInter() : AdmobHelper::IsInitReward();
    // A format that is already set up needs no second run, which makes repeated failures cheap.
    if (formatReady) return;
    if (!message.empty()) Log(message);
    // Only the format that was missing is set up once DOInit() is done; the other one is left
    // alone.
    const AdmobHelper::InitDone setUp =
        format == AdType::Inter ? &AdmobHelper::InitInterOnce : &AdmobHelper::InitRewardOnce;
    instance->StartCoroutine(AdmobHelper::DOInit(IsDebug(), setUp, false));
}

} // namespace Base::Ads
