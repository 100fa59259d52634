// The HUD's read-outs one at a time, on the HUD canvas: the lap counter and
// its announcements by lap setting, the announcement's slide, the teleport
// counter, the dashboard's units and its "0" label, and the speed fill.
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/testing/FakeVehicleController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/race/GameplayController.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "services/stats/GameStats.h"
#include "support/EngineFixture.h"
#include "ui/race/RaceCounters.h"
#include "ui/race/RaceInfoWidgets.h"
#include "ui/race/UIPerfectToast.h"

#include <string>
#include <vector>

namespace {

using engine::UiQuery;
namespace names = game::names;

// Tests widgets on the real HUD prefab, found by their published names, with a state manager
// present but no race running.
class HudWidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterPrefabs();
        engine::GameObject::Create("States")->AddComponent<Base::GameStateManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // canvas being there.
        ASSERT_NE(engine::Prefabs::Instantiate(game::kHudCanvasPrefab), nullptr);
        Step();
    }
    void TearDown() override {
        // The unit setting is shared by the whole process, and the dashboard test leaves it on
        // miles, so it goes back to kilometres for later tests.
        engine::VehicleSettings::Instance().useMPH = false;
        EngineTest::TearDown();
    }
    // Gives a marker text when no label is found, so a hidden label can be compared like any other
    // value and is not mistaken for an empty one.
    static std::string Shown(const char* name) {
        engine::Text* text = UiQuery::Find<engine::Text>(name);
        return text ? text->text() : "<hidden>";
    }
};

// The counter and the announcements follow different settings: totalLap gives the number after the
// slash, and pvpLap decides whether anything is announced. The row with pvpLap 1 and totalLap 3
// keeps them apart, counting to 3/3 in silence.
TEST_F(HudWidgetsTest, LapsAreAnnouncedOnlyInRacesOfTwoLapsOrMore) {
    struct Row {
        int pvpLap;
        int totalLap;
        std::vector<std::string> texts;
        std::vector<std::string> toasts;
    };
    const Row rows[] = {
        {3, 3, {"1/3", "1/3", "2/3", "3/3", "3/3"}, {"", "", "LAP 2", "FINAL LAP", "FINAL LAP"}},
        {2, 2, {"1/2", "1/2", "2/2", "2/2", "2/2"}, {"", "", "FINAL LAP", "FINAL LAP", "FINAL LAP"}},
        {1, 3, {"1/3", "1/3", "2/3", "3/3", "3/3"}, {"", "", "", "", ""}},
    };
    // Lap values in order: not yet on the path, then 0, 1, 2 and 3 laps done.
    const float laps[] = {-1, 0, 1, 2, 3};
    for (const Row& row : rows) {
        game::GameplayController::pvpLap = row.pvpLap;
        auto* counter = UiQuery::Find<game::UILapCount>(names::kHudLapCount);
        ASSERT_NE(counter, nullptr);
        counter->totalLap = row.totalLap;
        // The toast keeps its last text, so it is emptied before each row; otherwise FINAL LAP
        // would be carried into the next one.
        game::UIPerfectToast::instance->text->SetText("");
        for (std::size_t i = 0; i < std::size(laps); ++i) {
            counter->OnLapUpdate(laps[i]);
            EXPECT_EQ(Shown(names::kHudLapCount), row.texts[i]) << "pvpLap " << row.pvpLap << ", lap value " << laps[i];
            EXPECT_EQ(Shown(names::kHudToast), row.toasts[i]) << "pvpLap " << row.pvpLap << ", lap value " << laps[i];
        }
    }
}

TEST_F(HudWidgetsTest, TheAnnouncementSlidesInDriftsAndSlidesOutOverItsDuration) {
    auto* text = UiQuery::Find<engine::Text>(names::kHudToast);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alpha(), 0) << "hidden until used";
    game::UIPerfectToast::Set("LAP 2", 3);
    const struct {
        float at;
        float x;
        float alpha;
    } keys[] = {{0.375f, 50, 1}, {2.625f, -50, 1}, {3.0f, -500, 0}};
    float now = 0;
    for (const auto& key : keys) {
        // The small margin absorbs the rounding error of adding 0.005 many times, which could
        // otherwise cost one frame too many.
        while (now < key.at - 1e-4f) {
            engine->Step(0.005f);
            now += 0.005f;
        }
        EXPECT_NEAR(text->transform()->localPosition().x, key.x, 0.5f) << "at " << key.at;
        EXPECT_NEAR(text->alpha(), key.alpha, 1e-3f) << "at " << key.at;
    }
    EXPECT_EQ(text->text(), "LAP 2");
}

TEST_F(HudWidgetsTest, TheTeleportCounterHidesAndDisablesAtZero) {
    auto* counter =
        engine::GameObject::FindIncludingInactive(names::kHudTeleportButton)->GetComponent<game::UITeleportCount>();
    ASSERT_NE(counter, nullptr);
    counter->OnTeleportUpdate(2);
    EXPECT_EQ(Shown(names::kHudTeleportCount), "x2");
    EXPECT_TRUE(counter->button->interactable());
    counter->OnTeleportUpdate(0);
    EXPECT_EQ(Shown(names::kHudTeleportCount), "<hidden>");
    EXPECT_FALSE(counter->button->interactable());
}

// Speeds are cut down, not rounded: 57.9 km/h shows 57, and in miles it is about 35.98 and shows
// 35. 100 km/h is about 62.1 miles and shows 62.
TEST_F(HudWidgetsTest, TheDashboardShowsWholeSpeedsInItsUnitAndZeroUntilAFrameWithTheCar) {
    EXPECT_EQ(Shown(names::kHudDashboardUnit), "0") << "no player car";
    auto* car = engine::GameObject::Create("Car")->AddComponent<engine::FakeVehicleController>();
    engine::VehicleController::SetPlayerVehicle(car);
    const struct {
        bool miles;
        float kmh;
        const char* unit;
        const char* speed;
    } rows[] = {{false, 100, "KM/H", "100"},
                {true, 100, "MP/H", "62"},
                {false, 57.9f, "KM/H", "57"},
                {true, 57.9f, "MP/H", "35"}};
    for (const auto& row : rows) {
        engine::VehicleSettings::Instance().useMPH = row.miles;
        car->SetFakeSpeed(row.kmh);
        Step();
        EXPECT_EQ(Shown(names::kHudDashboardUnit), row.unit) << row.kmh;
        EXPECT_EQ(Shown(names::kHudDashboardSpeed), row.speed) << row.kmh;
    }
    // The label falls back to "0" on the state change itself and gets its unit again in the next
    // frame, still in miles from the last row.
    Base::GameStateManager::SetCurrentState(Base::GameState::Pause);
    EXPECT_EQ(Shown(names::kHudDashboardUnit), "0") << "a state change";
    Step();
    EXPECT_EQ(Shown(names::kHudDashboardUnit), "MP/H");
}

// Without a top speed there is nothing to divide by, so the fill stays at 0 while the number is
// still shown. With 200 set, the fill uses the exact 100.4 and gives 0.502, though the label reads
// 100.
TEST_F(HudWidgetsTest, TheSpeedFillIsZeroWithoutATopSpeed) {
    auto* speed = UiQuery::Find<game::UISpeedInfo>(names::kHudSpeedFill);
    ASSERT_NE(speed, nullptr);
    speed->SetSpeed(80);
    EXPECT_EQ(speed->speedImage->fillAmount(), 0) << "top speed 0";
    EXPECT_EQ(Shown(names::kHudSpeed), "80");
    speed->SetSpeedMax(200);
    speed->SetSpeed(100.4f);
    EXPECT_FLOAT_EQ(speed->speedImage->fillAmount(), 100.4f / 200);
    EXPECT_EQ(Shown(names::kHudSpeed), "100");
}

// The figures are static and would outlive the canvas, so removing the HUD has to clear them. A
// frame is run after Destroy before they are read.
TEST_F(HudWidgetsTest, TheRaceFiguresGoBackToZeroWithTheHud) {
    game::GameStats::SetRank(1);
    game::GameStats::SetSpeed(120);
    game::GameStats::SetSpeedMax(200);
    game::GameStats::SetProcess(1);
    engine::Destroy(engine::GameObject::Find(names::kHudCanvas));
    Step();
    EXPECT_EQ(game::GameStats::Rank(), 0) << "the next race's first place is announced";
    EXPECT_EQ(game::GameStats::Speed(), 0);
    EXPECT_EQ(game::GameStats::SpeedMax(), 0);
    EXPECT_EQ(game::GameStats::Process(), 0);
}

} // namespace
