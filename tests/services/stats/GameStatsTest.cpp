/*
 * Feeds game states to the stats component over a fake profile and checks the level counters, play
 * time and analytics events that follow. The fixture swaps the monotonic clock for a plain number
 * and installs the fake data before it creates the component, so a test moves time or removes the
 * level by writing a field. States arrive by direct call or through the game state manager.
 * Further tests cover card sorting, the review helper, the consent check and the sending of user
 * ids.
 */
#include "services/stats/GameStats.h"

#include "../ServicesFixture.h"
#include "data/managers/GameDataAccess.h"
#include "engine/time/WallClock.h"
#include "framework/core/GameStateManager.h"
#include "services/consent/ConsentAndReview.h"

using namespace game;
using engine::AnalyticsValue;

namespace {

// Counts calls instead of storing progress. Id and mode contain capitals so that the lower-casing
// in event names and parameters can be seen.
struct TestLevel : LevelAccess {
    int plays = 0, completes = 0, loses = 0;
    int GlobalIndex() const override { return 7; }
    std::string Id() const override { return "L07"; }
    std::string GameModeName() const override { return "Time"; }
    void AddPlay() override { ++plays; }
    void AddComplete() override { ++completes; }
    void AddLose() override { ++loses; }
};

struct TestData : GameDataAccess {
    TestLevel level;
    bool hasLevel = true;
    bool inReview = false;
    std::int64_t playTime = 0;
    bool HasProfile() const override { return true; }
    bool HasStages() const override { return true; }
    bool HasVehicles() const override { return true; }
    int CurrentStageIndex() const override { return 1; }
    LevelAccess* CurrentLevel() override { return hasLevel ? &level : nullptr; }
    void AddPlayTime(std::int64_t seconds) override { playTime += seconds; }
    std::int64_t TotalPlay() const override { return 12; }
    int TotalWin() const override { return 3; }
    int TotalComplete() const override { return 9; }
    int OwnedVehicleCount() const override { return 2; }
    nlohmann::json GameConfigJson() const override { return {{"carCount", 5}}; }
    bool InReview() const override { return inReview; }
};

class GameStatsTest : public FirebaseTest {
protected:
    void SetUp() override {
        FirebaseTest::SetUp();
        // Reads the member on each call, so assigning to clock is enough to move time.
        engine::MonotonicClock::SetSource([this] { return clock; });
        GameDataAccess::Install(data);
        RunCheck();
        stats = engine::GameObject::Create("GameStats")->AddComponent<GameStats>();
        Step();
    }
    void TearDown() override {
        // Taken out before the base fixture is torn down, so no later test finds this test's data
        // installed.
        GameDataAccess::Install(nullptr);
        FirebaseTest::TearDown();
    }
    double clock = 100.0;
    std::shared_ptr<TestData> data = std::make_shared<TestData>();
    GameStats* stats = nullptr;
};

} // namespace

TEST_F(GameStatsTest, PausedAndResumedRaceCountsEveryPlayAndOneCompletion) {
    // Every Play counts, also one that follows a Pause, which gives 3 plays; Pause itself touches
    // none of the three counters.
    for (const char* state : {"Play", "Pause", "Play", "Pause", "Play", "Complete"})
        stats->OnGameStateChanged(state, "");
    EXPECT_EQ(data->level.plays, 3);
    EXPECT_EQ(data->level.completes, 1);
    EXPECT_EQ(data->level.loses, 0);
    const auto names = fakes.analytics->EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "level_play"), 3);
    // The name joins the state and the level's mode in lower case: "Complete" and "Time" give
    // gamestate_complete_time.
    EXPECT_EQ(names.back(), "gamestate_complete_time");
    const auto& e = fakes.analytics->events.back();
    EXPECT_EQ(*e.Find("levelid"), AnalyticsValue(std::string("l07")));
    EXPECT_EQ(*e.Find("gamestage"), AnalyticsValue(std::string("complete")));
    EXPECT_EQ(*e.Find("totalgameover"), AnalyticsValue(std::int64_t{3}));
    EXPECT_EQ(GameStats::instance.get(), stats);
}

TEST_F(GameStatsTest, FollowsTheGameStateManagerUntilDestroyed) {
    engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
    Base::GameStateManager::Play();
    EXPECT_EQ(fakes.analytics->EventNames(), (std::vector<std::string>{"level_play", "gamestate_play_time"}));
    // Destroyed at once rather than at the end of a frame, so the Pause that follows must find no
    // listener and the count stays at 2.
    engine::DestroyImmediate(stats->gameObject());
    Base::GameStateManager::Pause();
    EXPECT_EQ(fakes.analytics->EventNames().size(), 2u);
}

TEST_F(GameStatsTest, GameOverSendsTheLevelThenTheModeEvent) {
    stats->OnGameStateChanged("GameOver", "Play");
    EXPECT_EQ(fakes.analytics->EventNames(), (std::vector<std::string>{"level_gameover", "gamestate_gameover_time"}));
    EXPECT_EQ(data->level.loses, 1);
}

TEST_F(GameStatsTest, PlayTimeAddsWholeSecondsOfEachSliceAndNeverGoesBack) {
    GameStatsBase::paramBase(); // starts a slice
    // The slice runs from 100.0 to 110.7; of its 10.7 s only the 10 whole seconds are added.
    clock += 10.7;
    GameStatsBase::paramBase();
    EXPECT_EQ(data->playTime, 10);
    clock -= 3600; // the clock source went back: nothing is taken away
    GameStatsBase::paramBase();
    EXPECT_EQ(data->playTime, 10);
    // The call after the jump back began a new slice at the lowered time, so 2.2 s from there add
    // 2 and the total is 12. Measured from the old start, the slice would still be negative.
    clock += 2.2;
    GameStatsBase::paramBase();
    EXPECT_EQ(data->playTime, 12);
}

TEST_F(GameStatsTest, WithoutACurrentLevelEventsGoOutWithoutParametersOrCounters) {
    data->hasLevel = false;
    stats->OnGameStateChanged("Play", "");
    EXPECT_EQ(data->level.plays, 0);
    // With no level the mode part is empty, so the second name ends in an underscore.
    EXPECT_EQ(fakes.analytics->EventNames(), (std::vector<std::string>{"level_play", "gamestate_play_"}));
    EXPECT_TRUE(fakes.analytics->events[0].parameters.empty());
    stats->OnApplicationQuit();
    EXPECT_EQ(fakes.analytics->EventNames().back(), "quit");
}

TEST_F(GameStatsTest, FiguresRaiseTheirEventOnlyOnChange) {
    std::vector<float> nitro;
    std::vector<int> ranks;
    auto nitroChanges = GameStats::OnNitroChanged.Subscribe([&](float v) { nitro.push_back(v); });
    auto rankChanges = GameStatsBase::OnRankChanged.Subscribe([&](int v) { ranks.push_back(v); });
    // The first call changes the figure and raises the event; the repeat is silent, so each list
    // ends with one entry.
    GameStats::SetNitro(5);
    GameStats::SetNitro(5);
    GameStatsBase::SetRank(2);
    GameStatsBase::SetRank(2);
    EXPECT_EQ(nitro, std::vector<float>{5});
    EXPECT_EQ(ranks, std::vector<int>{2});
    EXPECT_EQ(GameStats::Nitro(), 5);
}

TEST(GameStatsCards, SortByOrderIsStable) {
    struct Card {
        int order;
        char name;
    };
    // Orders 2, 1, 2, 0 for a, b, c, d sort to d, b, a, c: a and c tie and keep their given order.
    std::vector<std::shared_ptr<Card>> cards{std::make_shared<Card>(Card{2, 'a'}), std::make_shared<Card>(Card{1, 'b'}),
                                             std::make_shared<Card>(Card{2, 'c'}),
                                             std::make_shared<Card>(Card{0, 'd'})};
    std::string names;
    for (const auto& c : SortCardsByOrder(cards)) names += c->name;
    EXPECT_EQ(names, "dbac");
}

TEST_F(GameStatsTest, ReviewHelperShowsTheFirstListOutsideReviewAndSkipsMissingEntries) {
    auto* shown = engine::GameObject::Create("Shown");
    auto* hidden = engine::GameObject::Create("Hidden");
    auto* gone = engine::GameObject::Create("Gone");
    shown->SetActive(false);
    auto* holder = engine::GameObject::Create("Review");
    // Kept inactive while the lists are filled, because the helper acts on them when its object
    // becomes active.
    holder->SetActive(false);
    auto* helper = holder->AddComponent<InReviewHelper>();
    // With inReview false, the objects in hideObjects are switched on and those in showObjects
    // off.
    helper->hideObjects = {shown, gone};
    helper->showObjects = {hidden};
    // Leaves an entry in the list whose object no longer exists, which the helper must pass over.
    engine::DestroyImmediate(gone);
    holder->SetActive(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(GameStatsTest, ConsentCheckEndsOneFrameAfterItBegins) {
    bool done = false;
    struct Runner : engine::Component {
        ENGINE_COMPONENT(Runner)
    public:
        // A local struct cannot capture the test's variables, so the flag is passed in by pointer.
        bool* done = nullptr;
        engine::Routine Run() {
            co_await ATTHelper::DOCheckATT();
            *done = true;
        }
    };
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    runner->done = &done;
    runner->StartCoroutine(runner->Run());
    // Still false right after the start, so the check suspends at least once instead of finishing
    // inside StartCoroutine.
    EXPECT_FALSE(done);
    Step();
    Step();
    EXPECT_TRUE(done);
}

TEST_F(GameStatsTest, SetUserIdSendsTheIdsButNeverLogsThem) {
    fakes.attribution->attributionId = "AF-123";
    engine::LogCapture log;
    Base::FirebaseManager::SetUserId();
    Step();
    // Ends the test on a wrong size, before the fixed indexes 0 and 3 are read.
    ASSERT_EQ(fakes.analytics->userProperties.size(), 4u);
    EXPECT_EQ(fakes.analytics->userProperties[0], (std::pair<std::string, std::string>{"user_id", "fake-device"}));
    EXPECT_EQ(fakes.analytics->userProperties[3].first, "advertising_id");
    EXPECT_EQ(fakes.analytics->EventNames().back(), "set_user_property");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("fake-device"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("AF-123"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("fake-advertis"), std::string::npos) << line.message;
    }
    // The log tells only whether each id is set or empty.
    EXPECT_TRUE(log.Contains("SetUserId: user_id: (set) appsflyer_id: (set) advertising_id: (empty)"));
}
