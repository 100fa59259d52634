// The collect-to-unlock track: the list of offered items, the candidate,
// thresholds and steps by video, claims and passes, and progress kept in the
// stored preferences.
#include "ResultsFixture.h"
#include "data/currency/CurrencyManager.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/io/PlayerPrefs.h"

#include <set>

namespace {

using engine::AdFormat;
using results_testing::ResultsTest;
using namespace game::names;

class RewardTrackTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        panel->anim->Show(); // the screens live on the end-game panel
        RunSeconds(0.5f);
    }

    /// Collections of `v` vehicles, `w` wheels and `p` paints ("v0", "w0", "p0", ...);
    /// the ids in `owned` are owned.
    static void Collections(int v, int w, int p, const std::set<std::string>& owned = {}) {
        // Replaces all three collections with new ones, so the ids, counts and ownership are
        // exactly those passed in. Call it before offering a reward or rebuilding the list.
        auto vehicles = std::make_shared<game::VehicleDatas>();
        auto wheels = std::make_shared<game::WheelDatas>();
        auto paints = std::make_shared<game::PaintDatas>();
        const auto fill = [&owned](auto& list, int count, const std::string& prefix) {
            for (int i = 0; i < count; ++i) {
                // Takes the item type from the list itself: the vector's value type is a shared
                // pointer, and its element type is the vehicle, wheel or paint to create. One
                // lambda can therefore fill three unrelated lists.
                auto item = std::make_shared<typename std::decay_t<decltype(list)>::value_type::element_type>();
                item->id = prefix + std::to_string(i);
                item->isOwner = owned.contains(item->id);
                item->thumbnail = "thumb_" + item->id;
                list.push_back(item);
            }
        };
        fill(vehicles->list, v, "v");
        fill(wheels->list, w, "w");
        fill(paints->list, p, "p");
        game::DataManager::VehicleDatas = vehicles;
        game::DataManager::WheelDatas = wheels;
        game::DataManager::PaintDatas = paints;
    }
    static std::vector<std::string> ListIds() {
        std::vector<std::string> ids;
        // RewardList is static, so this reads the same list whichever panel last rebuilt it.
        for (const auto& entry : game::UIReward::RewardList) ids.push_back(entry->id);
        return ids;
    }
    void Offer(int steps) {
        // `steps` is the progress this offer adds to the bar, and `hidden` counts how often the
        // panel's closing callback ran. The second that follows lets the opening play.
        reward()->Show([this] { ++hidden; }, steps);
        RunSeconds(1.0f);
    }
    // Progress is kept per item id; an item with nothing stored reads as 0.
    static int Stored(const std::string& id) { return engine::PlayerPrefs::GetInt("collected_" + id, 0); }

    int hidden = 0;
};

// Counts of vehicles, wheels and paints, in the argument order of Collections, and the list they
// should give.
struct ListCase {
    int v, w, p;
    std::vector<std::string> ids;
};

class RewardListTest : public RewardTrackTest, public testing::WithParamInterface<ListCase> {};

TEST_P(RewardListTest, InterleavesWheelsVehiclesAndPaints) {
    const ListCase& c = GetParam();
    Collections(c.v, c.w, c.p);
    game::UIReward::UpdateRewardList();
    EXPECT_EQ(ListIds(), c.ids);
    for (std::size_t i = 0; i < game::UIReward::RewardList.size(); ++i) {
        // Each entry's index must equal its place, because the stored lastClaimIndex refers to
        // places in this list.
        EXPECT_EQ(game::UIReward::RewardList[i]->index, static_cast<int>(i));
    }
}

// The list is not a plain merge of the three kinds. One vehicle and one wheel give only "w0",
// while two vehicles and one wheel give "w0", "v0", as a later test relies on. With no wheels, a
// vehicle takes the first place.
INSTANTIATE_TEST_SUITE_P(Lists, RewardListTest,
                         testing::Values(ListCase{3, 3, 3, {"w0", "p0", "v0", "w1", "v1", "p1", "w2", "p2", "v2"}},
                                         ListCase{
                                             1, 1, 0, {"w0"}}, // the paints' turn adds nothing: the vehicle is left out
                                         ListCase{2, 0, 1, {"v0", "p0", "v1"}},
                                         ListCase{0, 2, 2, {"w0", "p0", "p1", "w1"}}, ListCase{0, 0, 0, {}}));

// An empty `storedId` means that none is written, and a `lastClaimIndex` of -1 stands before the
// first place, so the search starts at 0.
struct CandidateCase {
    const char* name;
    std::set<std::string> owned;
    std::string storedId;
    int lastClaimIndex;
    std::string candidate;
};

class CandidateTest : public RewardTrackTest, public testing::WithParamInterface<CandidateCase> {};

TEST_P(CandidateTest, TheFirstUnownedAfterTheLastClaim) {
    const CandidateCase& c = GetParam();
    Collections(2, 2, 2, c.owned); // w0 p0 v0 w1 v1 p1
    if (!c.storedId.empty()) engine::PlayerPrefs::SetString("rewardId", c.storedId);
    engine::PlayerPrefs::SetInt("lastClaimIndex", c.lastClaimIndex);
    EXPECT_EQ(reward()->reward()->id, c.candidate);
    // Reading the candidate also stores its id, which makes the choice stick for later reads.
    EXPECT_EQ(engine::PlayerPrefs::GetString("rewardId"), c.candidate);
}

// A stored id wins while it is in the list and unowned; otherwise the search starts one place
// after the last claim. For "StaleStoredId" that is place 3, "w1". For "StoredButOwnedMovesOn"
// place 4 is owned, so "p1" at 5 is taken. For "WrapsToTheStart" places 4 and 5 are both owned, so
// the search goes round to "w0" at 0.
INSTANTIATE_TEST_SUITE_P(
    Candidates, CandidateTest,
    testing::Values(CandidateCase{"Fresh", {}, "", -1, "w0"}, CandidateCase{"OwnedSkipped", {"w0", "p0"}, "", -1, "v0"},
                    CandidateCase{"StoredKept", {}, "v1", -1, "v1"},
                    CandidateCase{"StaleStoredId", {}, "gone", 2, "w1"},
                    CandidateCase{"StoredButOwnedMovesOn", {"v1"}, "v1", 3, "p1"},
                    CandidateCase{"WrapsToTheStart", {"v1", "p1"}, "", 3, "w0"},
                    CandidateCase{"AllOwnedIsTheDefault", {"w0", "p0", "v0", "w1", "v1", "p1"}, "", -1, "default"}),
    [](const auto& info) { return std::string(info.param.name); });

// The texts are percentages of the threshold: 1 of 2 and 2 of 4 both read "50", and 3 of 5 reads
// "60". The fourth round checks that the threshold stays at 5 after the third claim.
TEST_F(RewardTrackTest, ThresholdsTwoFourFiveWithVideoStepsReadAsFiftyFiftySixty) {
    Collections(3, 3, 3);
    const int expectedThreshold[] = {2, 4, 5, 5};
    const char* expectedText[] = {"50", "50", "60", "60"};
    for (int claimed = 0; claimed < 4; ++claimed) {
        engine::PlayerPrefs::SetInt("totalClaim", claimed);
        EXPECT_EQ(game::UIReward::collectToClaim(), expectedThreshold[claimed]);
        reward()->Show([] {}, 1);
        RunSeconds(1.0f);
        EXPECT_EQ(reward()->addProcessByAdButtonContent->text(), expectedText[claimed]) << claimed;
        // Lets the unanswered offer time out and hide before the next round shows it again.
        RunSeconds(6.0f);
    }
}

// The first offer brings "w0" to 1 of 2, so the button offers to add progress by video. Left
// unanswered, it hides and keeps that step. The second offer reaches 2 of 2 and turns into a
// claim.
TEST_F(RewardTrackTest, TwoLevelsFillTheFirstBarAndAVideoClaimsTheItem) {
    Collections(2, 2, 2);
    Offer(1);
    EXPECT_TRUE(Active(kRewardAddByAd));
    RunSeconds(6.0f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Stored("w0"), 1);
    Offer(1);
    EXPECT_TRUE(Active(kRewardClaimByAd));
    RunSeconds(3.0f); // the shake, then the picture
    EXPECT_TRUE(reward()->rewardThumbnail->gameObject()->activeSelf());
    ASSERT_TRUE(Press(kRewardClaimByAd));
    RunSeconds(2.0f);
    EXPECT_TRUE(game::DataManager::WheelDatas->list[0]->isOwner);
    // A claimed item is also put on, not just owned.
    EXPECT_EQ(game::DataManager::WheelDatas->current()->id, "w0");
    EXPECT_EQ(game::UIReward::totalClaim(), 1);
    // The claim moves the stored candidate on to the next place in the list.
    EXPECT_EQ(engine::PlayerPrefs::GetString("rewardId"), "p0");
    EXPECT_EQ(hidden, 2) << "no steps left over: the panel hides and the result follows";
}

TEST_F(RewardTrackTest, FourAndThreeOfFiveLeaveTwoForTheNextItemAfterAPass) {
    Collections(2, 2, 2);
    // Two earlier claims set the threshold to 5. The item starts at 4 and gains 3, so the bar
    // overflows: 4 + 3 = 7, which leaves 7 - 5 = 2 over.
    engine::PlayerPrefs::SetInt("totalClaim", 2);
    engine::PlayerPrefs::SetString("rewardId", "w0");
    engine::PlayerPrefs::SetInt("collected_w0", 4);
    reward()->Show([this] { ++hidden; }, 3);
    RunSeconds(6.0f);
    // The full bar must be claimable, or the pass below would not count as giving up a claim.
    ASSERT_TRUE(reward()->isCanClamp());
    ASSERT_TRUE(Press(kRewardNoThanks));
    RunSeconds(1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastClaimIndex"), 0) << "the passed item's place";
    EXPECT_FALSE(game::DataManager::WheelDatas->list[0]->isOwner) << "a pass forfeits it";
    EXPECT_EQ(engine::PlayerPrefs::GetString("rewardId"), "p0");
    // The two left-over steps go to the next candidate and are stored under its id.
    EXPECT_EQ(Stored("p0"), 2);
}

TEST_F(RewardTrackTest, ALaterPanelOnTheSamePreferencesGoesOn) {
    Collections(2, 2, 2);
    Offer(1);
    RunSeconds(6.0f);
    // A second panel has no state of its own from the first offer, so the right id and the one
    // collected step can only come from what is shared or stored.
    auto* later = game::prefabs::BuildEndGamePanel(canvas->transform());
    Step();
    EXPECT_EQ(later->uiReward->reward()->id, "w0");
    EXPECT_EQ(later->uiReward->collected(), 1);
}

TEST_F(RewardTrackTest, AClaimedVehicleIsOwnedCurrentAndCostsLevelPoints) {
    Collections(2, 1, 0); // w0, v0: the second vehicle is left out of the list
    profile->SetLevelPoint(2.0f);
    // Without a stored id the candidate would be "w0", the first in the list. The stored step plus
    // the offered one then fill the first threshold of 2.
    engine::PlayerPrefs::SetString("rewardId", "v0");
    engine::PlayerPrefs::SetInt("collected_v0", 1);
    Offer(1);
    RunSeconds(3.0f);
    ASSERT_TRUE(Press(kRewardClaimByAd));
    RunSeconds(1.0f);
    const auto vehicle = game::DataManager::VehicleDatas->list[0];
    EXPECT_TRUE(vehicle->isOwner);
    EXPECT_TRUE(vehicle->isUnlocked);
    // Compares pointers: the current vehicle must be the very object in the list.
    EXPECT_EQ(game::DataManager::VehicleDatas->current(), vehicle);
    // The claim lowers the level points from 2.0 to 1.4.
    EXPECT_FLOAT_EQ(profile->levelPoint(), 1.4f);
}

// Both items have the same id and thus the same progress key, so an id alone cannot tell them
// apart. The grant has to follow the kind of the list entry.
TEST_F(RewardTrackTest, AnIdSharedByAWheelAndAPaintGrantsTheEntrysOwnKind) {
    Collections(0, 1, 1);
    game::DataManager::PaintDatas->list[0]->id = "shared";
    game::DataManager::WheelDatas->list[0]->id = "shared";
    engine::PlayerPrefs::SetInt("collected_shared", 1);
    Offer(1); // the wheel comes first in the list
    RunSeconds(3.0f);
    ASSERT_TRUE(Press(kRewardClaimByAd));
    RunSeconds(1.0f);
    EXPECT_TRUE(game::DataManager::WheelDatas->list[0]->isOwner);
    EXPECT_FALSE(game::DataManager::PaintDatas->list[0]->isOwner);
}

// With nothing left to win, the "default" entry keeps its own progress under its own key. One
// stored step and one offered fill the bar at 2, and 50 soft currency is paid without any press.
TEST_F(RewardTrackTest, WithEverythingOwnedTheFullBarPaysFiftyWithoutAVideo) {
    Collections(1, 1, 1, {"v0", "w0", "p0"});
    // The balance is read first because the test checks the gain, not a fixed total.
    const int before = game::CurrencyManager::TotalSoft();
    engine::PlayerPrefs::SetInt("collected_default", 1);
    Offer(1);
    RunSeconds(4.0f);
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), before + 50);
    EXPECT_EQ(fakes.ironSource->CountCalls("Show", AdFormat::Rewarded), 0);
    EXPECT_EQ(hidden, 1);
}

// Each read finds everything owned. If every read moved the last claim on, five of them would take
// it well past 1; the stored value must go from 0 to 1 and stay there.
TEST_F(RewardTrackTest, ReadingTheCandidateManyTimesMovesTheLastClaimOnce) {
    Collections(1, 1, 1, {"v0", "w0", "p0"});
    engine::PlayerPrefs::SetInt("lastClaimIndex", 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reward()->reward()->id, "default");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastClaimIndex"), 1);
}

} // namespace
