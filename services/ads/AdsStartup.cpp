// The start-up of the ad networks, in a fixed order.
#include "data/config/GameConfig.h"
#include "engine/base/Log.h"
#include "services/ads/AdOpen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdvertyHelper.h"
#include "services/ads/networks/AdmobHelper.h"
#include "services/ads/networks/IronHelper.h"
#include "services/ads/networks/MaxHelper.h"
#include "services/consent/ConsentAndReview.h"

namespace Base::Ads {
namespace {

// Spaces out the network starts: three supported networks add 0.75 seconds to start-up in all.
constexpr float SecondsAfterEachNetwork = 0.25f;

void LogInitDoneNoAutoLoad() { engine::Log::Info("AdmobHelper Init DONE but DON NOT AUTO LOAD"); }
void LogInitDoneAutoLoad() { engine::Log::Info("AdmobHelper Init DONE --> AUTO LOAD"); }

void LogNetwork(AdMediation mediation) {
    AdsManager::Log("[AdsManager] Init " + std::string(AdMediationName(mediation)));
}

// Logged as an error, but start-up goes on with the next network.
void LogNotSupported(AdMediation mediation) {
    AdsManager::LogError("[AdsManager] Init " + std::string(AdMediationName(mediation)) + " NOT SUPPORT");
}

} // namespace

/// Clears the in-progress flag when a start-up run ends, fails or is stopped.
struct InitRunGuard {
    // Refers to the caller's flag, which must outlive the guard. The guard is a local of the
    // coroutine, so destroying a stopped routine clears the flag too.
    bool& running;
    explicit InitRunGuard(bool& flag) : running(flag) { running = true; }
    ~InitRunGuard() { running = false; }
    // A copy would clear the flag when it went away, while the run was still going on.
    InitRunGuard(const InitRunGuard&) = delete;
    InitRunGuard& operator=(const InitRunGuard&) = delete;
};

// Runs tracking consent, the open ad, the networks, the banner area and Adverty in turn. IsInit is
// set only at the very end, so a run that fails or is stopped can be started again by the next
// show request.
engine::Routine AdsManager::DOInit() {
    if (!CheckInstance() || IsInit) co_return;
    // A second caller waits for the current run and then leaves without starting its own, whether
    // or not that run succeeded.
    if (initRunning_) {
        co_await engine::WaitWhile{[] { return initRunning_; }};
        co_return;
    }
    // Leaves before the flag is raised; IsInit stays false and a later call tries again.
    if (!Settings()) co_return;
    // Nothing suspends between the check of the flag and this line, so two routines cannot both
    // get past it.
    InitRunGuard guard(initRunning_);
    co_await engine::WaitForEndOfFrame{};
    // Awaited before any network starts, so the tracking check is finished by then.
    co_await game::ATTHelper::DOCheckATT();
    if (GameConfig()->timeToWaitOpenAd > 0.0f) co_await AdOpen::DOInit();

    // With the backup switch every listed network starts, in order; otherwise the default one only.
    const bool debug = IsDebug();
    const bool backup = GameConfig()->adUseBackup;
    // Kept as a local list because the loop suspends between networks.
    const std::vector<AdMediation> networks = backup ? AdsNetwork() : std::vector<AdMediation>{DefaultMediation()};
    for (AdMediation mediation : networks) {
        switch (mediation) {
        case AdMediation::ADMOD:
            LogNetwork(mediation);
            // As a backup, AdMob gets true for its last argument only when one of the two switches
            // asks for it; as the only network it always does.
            if (backup) {
                co_await AdmobHelper::DOInit(debug, &LogInitDoneNoAutoLoad,
                                             LoadBackupOnInitDone() || TestForceBackup());
            } else {
                co_await AdmobHelper::DOInit(debug, &LogInitDoneAutoLoad, true);
            }
            co_await engine::WaitForSeconds{SecondsAfterEachNetwork};
            break;
        case AdMediation::MAX:
            LogNetwork(mediation);
            // A plain call, unlike the awaited AdMob start, so the pause after it is the only wait
            // before the next network.
            MaxHelper::Init(debug);
            co_await engine::WaitForSeconds{SecondsAfterEachNetwork};
            break;
        case AdMediation::IRON:
            LogNetwork(mediation);
            IronHelper::Init(debug);
            co_await engine::WaitForSeconds{SecondsAfterEachNetwork};
            break;
        default: LogNotSupported(mediation); break;
        }
    }
    UpdateBannerArea();
    co_await AdvertyHelper::DOInit();
    IsInit = true;
}

} // namespace Base::Ads
