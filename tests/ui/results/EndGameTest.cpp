// The end-game panel's order of screens, its interstitial, and the result
// screen's rewards and its one payment whatever way the player leaves.
#include "ResultsFixture.h"
#include "data/currency/CurrencyManager.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <functional>

namespace {

using Base::GameState;
using engine::AdFormat;
using game::CurrencyManager;
using results_testing::ResultsTest;
using namespace game::names;

using Screens = std::vector<std::string>;

// Fixture for what follows a race. End() places two cars and sets the final state, which starts
// the panel; the tests then let time run and read which screens came, which states were set and
// how often an ad was shown.
class EndGameTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        RecordShows();
        level = Level(game::GameMode::Pvp, {1, 0, 1, 2});
        // Not a multiple of 5, so it can be told from a drawn bonus, which is always five times a
        // whole number.
        CurrencyManager::SoftEarned = 37;
    }

    /// A race the player won (or lost), ended in `state`.
    void End(GameState state) {
        // The cars get their ranks before the state changes, because the change is what sets the
        // panel going. Ranks count from 0, and any state other than Complete puts the player
        // second.
        Car("Player One", state == GameState::Complete ? 0 : 1, 60, true);
        Car("Red Fox", state == GameState::Complete ? 1 : 0, 61);
        Base::GameStateManager::SetCurrentState(state);
    }
    // How often a state was set, so a test can demand exactly one change or none.
    long Count(GameState state) const { return std::count(states.begin(), states.end(), state); }
    // Counts interstitials only; a rewarded video shown in their place does not appear here.
    int InterShows() const { return fakes.ironSource->CountCalls("Show", AdFormat::Interstitial); }

    std::shared_ptr<game::StageLevel> level;
};

// Follows the longest path: the revive is offered and declined, then come the reward and the
// result.
TEST_F(EndGameTest, ALostRaceOffersTheReviveThenTheRewardThenTheResult) {
    game::DataManager::GameConfig->reviceType = GameState::ReviceContinue;
    End(GameState::GameOver);
    RunSeconds(1.0f);
    ASSERT_EQ(shown, Screens{"revive"});
    RunSeconds(3.5f);
    ASSERT_TRUE(Press(kReviveNoThanks));
    RunSeconds(9.0f);
    EXPECT_EQ(shown, (Screens{"revive", "reward", "result"}));
    // The car finished with rank 1, yet a lost race hands 9 to the result screen. In the reward
    // formula that ends at the lowest multiplier: 4 - 9 = -5, raised to 1.
    EXPECT_EQ(result()->playerRank, 9);
    EXPECT_EQ(Count(GameState::ReviceContinue), 0);
}

TEST_F(EndGameTest, WithoutTheReviveALostRaceGoesToTheRewardAndTheResult) {
    game::DataManager::GameConfig->reviceType = GameState::None;
    End(GameState::GameOver);
    RunSeconds(10.0f);
    EXPECT_EQ(shown, (Screens{"reward", "result"}));
}

TEST_F(EndGameTest, TheFirstLevelEverGoesStraightToTheResultWithOnlyTheTripleButton) {
    // A total of 1 marks the first play; the tests use 4 for a later one.
    profile->SetTotalPlay(1);
    End(GameState::Complete);
    RunSeconds(5.0f);
    EXPECT_EQ(shown, Screens{"result"});
    EXPECT_TRUE(Active(kResultScaleFTUE));
    EXPECT_FALSE(Active(kResultScaleByAds));
    EXPECT_FALSE(Active(kResultNoScale));
}

TEST_F(EndGameTest, AnyOtherStateHidesThePanel) {
    End(GameState::Complete);
    RunSeconds(1.0f);
    // Without this, the later check for a hidden panel would also pass if the panel had never come
    // up.
    ASSERT_EQ(panel->anim->status(), Base::UIAnimStatus::IsShow);
    Base::GameStateManager::SetCurrentState(GameState::Play);
    RunSeconds(1.0f);
    EXPECT_EQ(panel->anim->status(), Base::UIAnimStatus::IsHide);
}

struct InterCase {
    const char* name;
    GameState end;
    // Lets a completed race force its interstitial past the pacing. The table shows that it has no
    // such effect on a lost race.
    bool adInterOnComplete;
    /// The pacing clock says an ad was just shown: only a forced request shows.
    bool paced;
    int shows;
};

// The first two rows differ only in the flag, the last two only in the pacing, so each pair shows
// the effect of one setting.
const InterCase InterCases[] = {
    {"CompleteForcesPastThePacing", GameState::Complete, true, true, 1},
    {"CompleteWithoutTheForceWaits", GameState::Complete, false, true, 0},
    {"GameOverNeverForces", GameState::GameOver, true, true, 0},
    {"GameOverShowsWhenItIsTime", GameState::GameOver, true, false, 1},
};

class InterstitialTest : public EndGameTest, public testing::WithParamInterface<InterCase> {};

TEST_P(InterstitialTest, HalfASecondOfUnscaledTimeAfterTheEnd) {
    const InterCase& c = GetParam();
    game::DataManager::GameConfig->adInterOnComplete = c.adInterOnComplete;
    game::DataManager::GameConfig->reviceType = GameState::None;
    // Puts the last ad at this moment, so an unforced request is too early.
    if (c.paced) Base::Ads::AdsManager::SetLastTimeShowAd(engine::DateTime::Now());
    // At a quarter of the speed, half a second of game time would take two real seconds. The ad
    // must be there after 0.55 real seconds, so a delay in game time would fail.
    engine::Time::SetTimeScale(0.25f);
    End(c.end);
    RunSeconds(0.45f);
    EXPECT_EQ(InterShows(), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(InterShows(), c.shows);
    // The scale is static and would otherwise stay slowed. The checks above are EXPECTs, which do
    // not leave the test, so this line is reached even when one fails.
    engine::Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ends, InterstitialTest, testing::ValuesIn(InterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndGameTest, AnInterstitialServedAsACompletedRewardedVideoAdds500) {
    game::DataManager::GameConfig->forceInterToReward = true;
    // With no interstitial ready and the replacement allowed, the request is served by a rewarded
    // video.
    fakes.ironSource->SetReady(AdFormat::Interstitial, false);
    const int before = CurrencyManager::TotalSoft();
    End(GameState::Complete);
    RunSeconds(1.5f);
    EXPECT_EQ(fakes.ironSource->CountCalls("Show", AdFormat::Rewarded), 1);
    // Nobody has left the result screen, so the difference is the ad's 500 alone.
    EXPECT_EQ(CurrencyManager::TotalSoft(), before + 500);
}

// ---- rewards --------------------------------------------------------------------

struct RewardCase {
    // Counts from 0, so 0 is the winner.
    int rank;
    bool firstPlay;
    int softEarned;
};

class RewardValueTest : public EndGameTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardValueTest, LevelRewardBonusTotalsAndMultiplier) {
    const RewardCase& c = GetParam();
    profile->SetTotalPlay(c.firstPlay ? 1 : 4);
    CurrencyManager::SoftEarned = c.softEarned;
    // The generator gets the same seed twice: once for the expected bonus and once for the call
    // under test. This holds only while the bonus is the first number SetRewardValue() draws.
    engine::Random::InitState(77);
    int bonus = c.softEarned;
    // A bonus is drawn only if nothing was earned in the race; otherwise the earned amount is the
    // bonus.
    if (bonus == 0) bonus = 5 * engine::Random::Range(1, 5);
    engine::Random::InitState(77);
    result()->SetRewardValue(c.rank);

    // Ranks 0 and 1 both give 3 (4 is cut to 3), rank 2 gives 2, and rank 3 or worse gives 1. The
    // first play gives 3 whatever the rank. Rank 2 on a later play with 37 earned makes 200 + 37 =
    // 237, or 711 when tripled.
    const int multiplier = c.firstPlay ? 3 : std::clamp(4 - c.rank, 1, 3);
    const int levelReward = 100 * multiplier;
    EXPECT_EQ(result()->levelRewardValue, levelReward);
    EXPECT_EQ(result()->bounusRewardValue, bonus);
    EXPECT_TRUE(bonus % 5 == 0 || bonus == 37);
    EXPECT_EQ(result()->totalRewardValue, levelReward + bonus);
    // The factor applies to the whole sum, bonus included, and not just to the level reward.
    EXPECT_EQ(result()->totalRewardScaledValue, 3 * (levelReward + bonus));
    EXPECT_EQ(result()->totalReward->text(), std::to_string(levelReward + bonus));
    EXPECT_EQ(result()->scaleReward->text(), "X3");
    EXPECT_EQ(result()->totalRewardScaledByAds->text(), std::to_string(3 * (levelReward + bonus)));
    EXPECT_EQ(result()->totalRewardScaledFTUE->text(), result()->totalRewardScaledByAds->text());
}

std::vector<RewardCase> RewardCases() {
    std::vector<RewardCase> cases;
    // Both ends of the clamp are covered, along with 9, the rank a lost race passes on. Five
    // ranks, two kinds of play and two amounts make 20 cases.
    for (int rank : {0, 1, 2, 3, 9}) {
        for (bool firstPlay : {true, false}) {
            for (int soft : {0, 37}) cases.push_back({rank, firstPlay, soft});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, RewardValueTest, testing::ValuesIn(RewardCases()), [](const auto& info) {
    const RewardCase& c = info.param;
    // GoogleTest needs unique names of letters and digits, so all three values go in, as in
    // "Rank2LaterSoft37".
    return "Rank" + std::to_string(c.rank) + (c.firstPlay ? "First" : "Later") + "Soft" + std::to_string(c.softEarned);
});

TEST_F(EndGameTest, ASecondPlaceInARaceCountsAsALossForTheStreaks) {
    // Starts above 0, so that the reset by the lost streak is visible.
    profile->SetWinStreak(2);
    profile->SetLevelPoint(3.0f);
    game::DataManager::GameConfig->reviceType = GameState::None;
    Car("Red Fox", 0, 60);
    Car("Player One", 1, 61, true);
    Base::GameStateManager::SetCurrentState(GameState::Complete);
    RunSeconds(12.0f);
    EXPECT_EQ(result()->playerRank, 1);
    // The second place still earns the full level reward, 4 - 1 = 3 times 100, although it breaks
    // the winning streak.
    EXPECT_EQ(result()->levelRewardValue, 300);
    EXPECT_EQ(profile->winStreak(), 0);
    EXPECT_EQ(profile->loseStreak(), 1);
}

// ---- the one payment --------------------------------------------------------------

enum class Paid { Total, Scaled };

struct PaymentCase {
    const char* name;
    bool firstPlay;
    // Takes the base fixture because PaymentTest is declared only further down; the table casts it
    // back.
    std::function<void(EndGameTest&)> act;
    Paid paid;
    GameState leadsTo;
    // Whether the current level afterwards is again the one just played.
    bool levelKept;
};

// Runs each way of leaving the result screen. The using lines make inherited helpers public, since
// the lambdas in the table stand outside the class.
class PaymentTest : public EndGameTest, public testing::WithParamInterface<PaymentCase> {
public:
    using ResultsTest::Press;
    using ResultsTest::result;
    using ResultsTest::RunSeconds;
    void PressAndRun(const char* name) {
        EXPECT_TRUE(Press(name)) << name;
        RunSeconds(1.0f);
    }
    void FailTheAd() {
        // Must be a reference: the new script has to land in the fake ad source, and a copy would
        // change nothing there.
        auto& script = fakes.ironSource->show(AdFormat::Rewarded);
        script = engine::AdShowScript::Steps({engine::AdShowStep::Opened, engine::AdShowStep::ShowFailed});
    }
    // The ad opens and closes without a reward step, so the player has not earned the tripling.
    void CloseTheAdEarly() {
        fakes.ironSource->show(AdFormat::Rewarded) =
            engine::AdShowScript::Steps({engine::AdShowStep::Opened, engine::AdShowStep::Closed});
    }
    // Sends the reward on its own, detached from a running show, as when it arrives after the ad
    // has closed.
    void LateReward() { fakes.ironSource->EmitRewarded(AdFormat::Rewarded); }
};

const PaymentCase PaymentCases[] = {
    {"Next", false, [](EndGameTest& t) { static_cast<PaymentTest&>(t).PressAndRun(kResultNext); }, Paid::Total,
     GameState::Next, false},
    {"RestartPutsTheLevelBack", false, [](EndGameTest& t) { static_cast<PaymentTest&>(t).PressAndRun(kResultRestart); },
     Paid::Total, GameState::Restart, true},
    {"NoScale", false, [](EndGameTest& t) { static_cast<PaymentTest&>(t).PressAndRun(kResultNoScale); }, Paid::Total,
     GameState::Next, false},
    {"AdSuccess", false, [](EndGameTest& t) { static_cast<PaymentTest&>(t).PressAndRun(kResultScaleByAds); },
     Paid::Scaled, GameState::Next, false},
    {"AdFailureThenNext", false,
     [](EndGameTest& t) {
         // The cast is valid because PaymentTest is the only caller of `act` and passes itself.
         auto& p = static_cast<PaymentTest&>(t);
         p.FailTheAd();
         p.PressAndRun(kResultScaleByAds);
         p.PressAndRun(kResultNext);
     },
     Paid::Total, GameState::Next, false},
    {"LateAdSuccessAfterNext", false,
     [](EndGameTest& t) {
         auto& p = static_cast<PaymentTest&>(t);
         p.CloseTheAdEarly();
         p.PressAndRun(kResultScaleByAds);
         p.PressAndRun(kResultNext);
         // By now Next has paid the plain total. The reward arriving late must not add the tripled
         // amount on top.
         p.LateReward();
         p.RunSeconds(1.0f);
     },
     Paid::Total, GameState::Next, false},
    {"DoubleFirstPlayTap", true,
     [](EndGameTest& t) {
         auto& p = static_cast<PaymentTest&>(t);
         EXPECT_TRUE(p.Press(kResultScaleFTUE));
         EXPECT_FALSE(p.Press(kResultScaleFTUE)) << "inactive after the first use";
         // Called directly, since this path does not depend on which buttons are active. The
         // tripled amount is already paid, so nothing may be added.
         p.result()->Next();
         p.RunSeconds(1.0f);
     },
     Paid::Scaled, GameState::Next, false},
};

TEST_P(PaymentTest, PaysOnceAndLeavesAfterTheHide) {
    const PaymentCase& c = GetParam();
    game::DataManager::GameConfig->reviceType = GameState::None;
    // The quick flow: the result screen moves the current level on.
    game::DataManager::GameConfig->SetGameFlowMode(game::GameFlowMode::Quick);
    profile->SetTotalPlay(c.firstPlay ? 1 : 4);
    // Remembered before the race ends, because the result screen moves the current level on.
    const auto played = game::DataManager::StageDatas->currentLevel();
    End(GameState::Complete);
    // The first play goes straight to the result; later plays pass the reward screen first and
    // need more time.
    RunSeconds(c.firstPlay ? 4.0f : 12.0f);
    ASSERT_EQ(result()->anim->status(), Base::UIAnimStatus::IsShow);
    ASSERT_NE(game::DataManager::StageDatas->currentLevel(), played) << "the result advanced the level";
    const int total = result()->totalRewardValue;
    // The player won, so the multiplier is 3 in all rows: 337 in total, 1011 when tripled.
    ASSERT_EQ(total, 3 * 100 + 37);
    const int before = CurrencyManager::TotalSoft();
    bool hiddenBeforeTheState = false;
    // Looks at the screen at the moment the state changes; a check after the run could not tell
    // which came first. The subscription is declared after the flag it writes, so it ends before
    // the flag does.
    auto watch = Base::GameStateManager::OnGameStateChanged.Subscribe([&](GameState s, GameState, const std::any&) {
        if (s == c.leadsTo) hiddenBeforeTheState = result()->anim->status() == Base::UIAnimStatus::IsHide;
    });

    c.act(*this);
    RunSeconds(1.0f);
    EXPECT_EQ(CurrencyManager::TotalSoft() - before, c.paid == Paid::Total ? total : 3 * total);
    EXPECT_EQ(Count(c.leadsTo), 1);
    EXPECT_TRUE(hiddenBeforeTheState);
    // Only Restart brings the played level back; the other ways leave the advance in place.
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel() == played, c.levelKept);
    // Nothing else pays now.
    const int after = CurrencyManager::TotalSoft();
    // Both exits are called directly, past the buttons, and neither may pay again.
    result()->Next();
    result()->Restart();
    RunSeconds(1.0f);
    EXPECT_EQ(CurrencyManager::TotalSoft(), after);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, PaymentTest, testing::ValuesIn(PaymentCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
