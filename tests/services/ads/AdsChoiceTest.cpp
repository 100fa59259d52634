// Which network a request ends on, and the switch and backup records.
#include "AdsFixture.h"

using namespace ads_testing;
using Base::Ads::AdsManager;

namespace {

using M = AdMediation;

// One row of the table: the readiness of each network, the switches in force and what the request
// must lead to. Rows are filled by position, so a new or moved field means changing every row, and
// two swapped bools would still compile.
struct ChoiceCase {
    const char* name;
    std::vector<AdMediation> networks;
    AdType request;
    bool ironInter, ironReward;
    /// AdMob's formats set up (and then ready as below).
    bool admobUp;
    bool admobInter, admobReward;
    // Makes the request pass over IronSource even when it is ready.
    bool testForceBackup = false;
    // Sets both forceInterToReward and forceRewardToInter, so a row can turn either format into
    // the other.
    bool switchFormat = false;
    bool adUseBackup = false;
    /// "iron" or "admob" and the format shown, or nothing.
    const char* shownOn;
    // Not looked at when shownOn is empty, so the value in those rows has no effect.
    AdFormat shownFormat;
    // The one analytics event expected to record the switch. Empty means that none of the six
    // names checked in the test may appear.
    const char* switchEvent;
    // Whether the request itself must initialise AdMob.
    bool backupInit;
    std::vector<AdEvent> reports;
};

// Lets GoogleTest print a failing row by its name instead of its raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

constexpr auto I = AdFormat::Interstitial;
constexpr auto R = AdFormat::Rewarded;
// These two lists must stay above the table, which copies them while the file's globals are
// initialised in order.
const std::vector<AdEvent> Shown{AdEvent::ShowSuccess};
const std::vector<AdEvent> NotAvailable{AdEvent::ShowNotAvailable};

// Where a second network steps in, the event names the format, the network passed over and the one
// used, as in ad_inter_iron_admob. AdMob serves only behind another network in the list: in the
// two "AdmobAlone" rows both its formats are ready and the backup is allowed, yet nothing is shown
// or initialised.
const ChoiceCase ChoiceCases[] = {
    {"IronServesItsInterstitial",
     {M::IRON},
     AdType::Inter,
     true,
     true,
     false,
     false,
     false,
     false,
     false,
     false,
     "iron",
     I,
     "",
     false,
     Shown},
    {"AdmobBacksUpTheInterstitial",
     {M::IRON, M::ADMOD},
     AdType::Inter,
     false,
     true,
     true,
     true,
     true,
     false,
     false,
     false,
     "admob",
     I,
     "ad_inter_iron_admob",
     false,
     Shown},
    {"TestForceBackupSkipsAReadyIron",
     {M::IRON, M::ADMOD},
     AdType::Inter,
     true,
     true,
     true,
     true,
     true,
     true,
     false,
     false,
     "admob",
     I,
     "ad_inter_iron_admob",
     false,
     Shown},
    {"InterstitialTurnsIntoIronRewarded",
     {M::IRON},
     AdType::Inter,
     false,
     true,
     false,
     false,
     false,
     false,
     true,
     false,
     "iron",
     R,
     "ad_inter_reward",
     false,
     Shown},
    {"RewardedTurnsIntoIronInterstitial",
     {M::IRON},
     AdType::Reward,
     true,
     false,
     false,
     false,
     false,
     false,
     true,
     false,
     "iron",
     I,
     "ad_reward_inter",
     false,
     Shown},
    {"AdmobBacksUpTheRewarded",
     {M::IRON, M::ADMOD},
     AdType::Reward,
     false,
     false,
     true,
     true,
     true,
     false,
     false,
     false,
     "admob",
     R,
     "ad_reward_iron_admob",
     false,
     Shown},
    {"NothingReadyStartsTheBackup",
     {M::IRON, M::ADMOD},
     AdType::Inter,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     true,
     "",
     I,
     "",
     true,
     NotAvailable},
    {"NothingReadyWithoutBackupStartsNothing",
     {M::IRON, M::ADMOD},
     AdType::Reward,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     "",
     I,
     "",
     false,
     NotAvailable},
    {"MaxFirstUsesIron",
     {M::MAX, M::IRON},
     AdType::Inter,
     true,
     true,
     false,
     false,
     false,
     false,
     false,
     false,
     "iron",
     I,
     "ad_inter_max_iron",
     false,
     Shown},
    {"MaxFirstUsesAdmob",
     {M::MAX, M::ADMOD},
     AdType::Reward,
     false,
     false,
     true,
     true,
     true,
     false,
     false,
     false,
     "admob",
     R,
     "ad_reward_max_admob",
     false,
     Shown},
    {"AdmobAloneServesNoInterstitial",
     {M::ADMOD},
     AdType::Inter,
     false,
     false,
     true,
     true,
     true,
     false,
     false,
     true,
     "",
     I,
     "",
     false,
     NotAvailable},
    {"AdmobAloneServesNoRewarded",
     {M::ADMOD},
     AdType::Reward,
     false,
     false,
     true,
     true,
     true,
     false,
     false,
     true,
     "",
     I,
     "",
     false,
     NotAvailable},
};

class AdsChoiceTest : public AdsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AdsChoiceTest, ShowsOnTheExpectedNetwork) {
    const ChoiceCase& c = GetParam();
    // The configuration is filled in before MakeManager, so it is in place for the manager's first
    // frame.
    config->timeToWaitOpenAd = 0.0f;
    config->forceInterToReward = c.switchFormat;
    config->forceRewardToInter = c.switchFormat;
    config->adUseBackup = c.adUseBackup;
    MakeManager(c.networks);
    manager->testForceBackup = c.testForceBackup;
    AdsManager::IsInit = true; // start-up done: only the request's own steps run
    StartIron();
    if (c.admobUp) StartAdmobFormats();
    // Starting a network loads its formats and leaves them ready, so the row's readiness has to be
    // imposed afterwards.
    fakes.ironSource->SetReady(I, c.ironInter);
    fakes.ironSource->SetReady(R, c.ironReward);
    fakes.adMob->SetReady(I, c.admobInter);
    fakes.adMob->SetReady(R, c.admobReward);
    // Taken after the set-up, so an initialisation made there is not charged to the request.
    const int admobInits = fakes.adMob->CountCalls("Initialize");

    Reports reports;
    if (c.request == AdType::Reward) {
        AdsManager::ShowVideoReward(reports.Callback(), "p", "i");
    } else {
        // Without forceToShow the request also has to pass the time test, which a freshly reset
        // manager does.
        AdsManager::ShowInterstitial(reports.Callback(), "p", "i", false);
    }
    // Checked before any frame runs: the backup must be started within the request call, not
    // later.
    EXPECT_EQ(fakes.adMob->CountCalls("Initialize") - admobInits, c.backupInit ? 1 : 0);
    Frames(5);

    const std::string shownOn = c.shownOn;
    // Both formats are checked on both networks, so a second show or one in the wrong place fails
    // as well as a missing one.
    for (AdFormat format : {I, R}) {
        EXPECT_EQ(fakes.ironSource->CountCalls("Show", format), shownOn == "iron" && format == c.shownFormat ? 1 : 0);
        EXPECT_EQ(fakes.adMob->CountCalls("Show", format), shownOn == "admob" && format == c.shownFormat ? 1 : 0);
    }
    const auto names = fakes.analytics->EventNames();
    for (const char* event : {"ad_inter_iron_admob", "ad_inter_reward", "ad_reward_inter", "ad_reward_iron_admob",
                              "ad_inter_max_iron", "ad_reward_max_admob"})
        EXPECT_EQ(Count(names, event), std::string(c.switchEvent) == event ? 1 : 0) << event;
    EXPECT_EQ(reports.events, c.reports);
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Choices, AdsChoiceTest, ::testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
