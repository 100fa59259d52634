/*
 * Checks how event names, parameters and user properties are rewritten on their way to analytics,
 * and when they are sent at all. The naming tests call the pure functions directly. The
 * FirebaseTest cases first run RunCheck to bring the manager to Initialized, then log through its
 * static entry points and read what the fake service recorded. Sending depends on shared state:
 * the status, the debug flag and a living manager object.
 */
#include "../ServicesFixture.h"
#include "data/managers/DataManager.h"
#include "services/analytics/AnalyticsNaming.h"

using namespace Base;
using engine::AnalyticsValue;

TEST(AnalyticsNaming, EventNamesAndTextValues) {
    // An empty textValue means that only the event name is checked for that row.
    struct Case {
        std::string in, eventName, textValue;
    };
    // Event names are just lowered and cut at 32 characters. Text values also split at capitals,
    // so CarSport becomes car_sport and IRON becomes i_r_o_n, but Already_Done, which has an
    // underscore already, stays as it is, capitals included. A capital after a space gets no
    // underscore. The two-byte letter at the end of KAPALI comes out as a plain i in both forms.
    const Case cases[] = {
        {"UpgradeClickNotEnought", "upgradeclicknotenought", "upgrade_click_not_enought"},
        {"CarSport", "carsport", "car_sport"},
        {"Wifi", "wifi", "wifi"},
        {"IRON", "iron", "i_r_o_n"},
        {"app_open_inter", "app_open_inter", "app_open_inter"},
        {"Already_Done", "already_done", "Already_Done"},
        {"AlreadyDone", "alreadydone", "already_done"},
        {"Hello World", "hello world", "hello world"},
        {"Level2Boss", "level2boss", "level2_boss"},
        {"KAPALI\xC4\xB1", "kapalii", "k_a_p_a_l_ii"},
        {"A234567890123456789012345678901234567890", "a2345678901234567890123456789012", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnalyticsNaming::EventName(c.in), c.eventName) << c.in;
        if (!c.textValue.empty()) {
            EXPECT_EQ(AnalyticsNaming::TextValue(c.in), c.textValue) << c.in;
        }
    }
    // A cut never splits a character.
    EXPECT_EQ(AnalyticsNaming::EventName(std::string(31, 'a') + "\xC3\xA9z"), std::string(31, 'a') + "\xC3\xA9");
}

// Whole numbers widen to 64 bits and floats to double; 0.5f has an exact double, so plain equality
// works. A bool turns into the text True, and strings go through the same rewriting as text
// values.
TEST(AnalyticsNaming, ParametersKeepNumbersAndSendOtherValuesAsText) {
    const EventParameters in{{"Stage", 3},      {"totalPlay", std::int64_t{1} << 40}, {"Ratio", 0.5f},
                             {"isOwner", true}, {"Mode", std::string("CarSport")},    {"missing", std::monostate{}}};
    const auto out = AnalyticsNaming::Parameters(in);
    ASSERT_EQ(out.size(), 5u); // the missing value gives no parameter
    EXPECT_EQ(out[0].name, "stage");
    EXPECT_EQ(out[0].value, AnalyticsValue(std::int64_t{3}));
    EXPECT_EQ(out[1].value, AnalyticsValue(std::int64_t{1} << 40));
    EXPECT_EQ(out[2].value, AnalyticsValue(0.5));
    EXPECT_EQ(out[3].value, AnalyticsValue(std::string("True")));
    EXPECT_EQ(out[4].value, AnalyticsValue(std::string("car_sport")));
}

TEST_F(FirebaseTest, NothingIsSentBeforeAnalyticsIsReadyNorQueuedForLater) {
    engine::LogCapture log;
    FirebaseManager::LogEvent("EarlyEvent");
    // The early event leaves one warning and is lost: after the check the service holds lateevent
    // alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Firebase] AnalyticStatus: Initialing EarlyEvent"), 1);
    RunCheck();
    ASSERT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(fakes.analytics->collectionSwitches, std::vector<bool>{true});
    FirebaseManager::LogEvent("LateEvent", {{"Type", std::string("CarSport")}});
    EXPECT_EQ(fakes.analytics->EventNames(), std::vector<std::string>{"lateevent"});
    EXPECT_TRUE(log.Contains("[Firebase] LogEvent: lateevent"));
}

TEST_F(FirebaseTest, DebugModeAndEmptyNamesSendNothing) {
    RunCheck();
    engine::LogCapture log;
    FirebaseManager::isDebugMode = true;
    FirebaseManager::LogEvent("Quiet");
    // The flag is static, so it is reset here for later tests, and so that the empty name is
    // judged by its own rule and not by debug mode.
    FirebaseManager::isDebugMode = false;
    FirebaseManager::LogEvent("");
    EXPECT_TRUE(fakes.analytics->events.empty());
    EXPECT_FALSE(log.Contains("[Firebase] LogEvent: "));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "eventName IsNullOrEmpty"), 1);
}

TEST_F(FirebaseTest, WithoutTheObjectEveryEntryPointOnlyWarns) {
    RunCheck();
    // The check had succeeded, but without the object Status reports Faulted, and each of the two
    // calls leaves one warning.
    engine::DestroyImmediate(manager->gameObject());
    engine::LogCapture log;
    FirebaseManager::LogEvent("Orphan");
    FirebaseManager::SetUser("total_play", 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Firebase] NULL"), 2);
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Faulted);
    EXPECT_TRUE(fakes.analytics->events.empty());
    EXPECT_TRUE(fakes.analytics->userProperties.empty());
}

TEST_F(FirebaseTest, LevelUpGoesStraightToTheServiceAndOnlyWithAMode) {
    RunCheck();
    FirebaseManager::LogLevelUp(4, "Car01", "");
    FirebaseManager::LogLevelUp(5, "Car01", "Race");
    // Level 4 has no mode and gives level_up alone; level 5 gives level_up and a second event with
    // the mode in capitals appended. The names and values keep their capitals, so this path skips
    // the usual rewriting.
    EXPECT_EQ(fakes.analytics->EventNames(), (std::vector<std::string>{"level_up", "level_up", "LevelUpRACE"}));
    const auto& e = fakes.analytics->events[2];
    EXPECT_EQ(*e.Find("character"), AnalyticsValue(std::string("Car01")));
    EXPECT_EQ(*e.Find("level"), AnalyticsValue(std::int64_t{5}));
    EXPECT_EQ(*e.Find("content_type"), AnalyticsValue(std::string("Race")));
}

TEST_F(FirebaseTest, TheDataManagersLevelUpReachesTheServiceWhileTheManagerLives) {
    RunCheck();
    game::DataManager::OnLevelUp.Invoke(3, "Car02", "Race");
    EXPECT_EQ(fakes.analytics->EventNames(), (std::vector<std::string>{"level_up", "LevelUpRACE"}));
    EXPECT_EQ(*fakes.analytics->events[0].Find("level"), AnalyticsValue(std::int64_t{3}));
    // Destroying the manager has to remove its listener from the static event, or the next
    // level-up would still be sent.
    engine::DestroyImmediate(manager->gameObject());
    game::DataManager::OnLevelUp.Invoke(4, "Car02", "Race");
    EXPECT_EQ(fakes.analytics->events.size(), 2u) << "a destroyed manager no longer listens";
    // The event outlives the test, so remaining listeners are dropped before another test invokes
    // it.
    game::DataManager::OnLevelUp.Clear();
}

TEST_F(FirebaseTest, ItemEventsAndUserPropertiesSendTextFlags) {
    RunCheck();
    // A type local to this test is accepted, so an item needs no common base, just members with
    // these names.
    struct Item {
        std::string id = "CarSport";
        bool isOwner = true;
        bool isUnlocked = false;
        int count = 2;
    };
    FirebaseManager::LogItemEvent("OnVehicleSelected", Item{});
    FirebaseManager::SetUser("isVip", true);
    const auto& e = fakes.analytics->events.at(0);
    EXPECT_EQ(e.name, "onvehicleselected");
    EXPECT_EQ(*e.Find("id"), AnalyticsValue(std::string("car_sport")));
    EXPECT_EQ(*e.Find("isowner"), AnalyticsValue(std::string("True")));
    EXPECT_EQ(*e.Find("isunlocked"), AnalyticsValue(std::string("False")));
    EXPECT_EQ(*e.Find("count"), AnalyticsValue(std::int64_t{2}));
    // User properties keep the capitals in their name, whereas the event parameter isOwner above
    // was lowered to isowner. The flag is sent as text in both cases.
    EXPECT_EQ(fakes.analytics->userProperties.at(0), (std::pair<std::string, std::string>{"isVip", "True"}));
}
