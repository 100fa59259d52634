// The race HUD on a whole race on TestRing (two cars, three laps, the player
// on the racing line through the input layer), read by name every frame as a
// player sees it: the countdown, the lap counter and its announcements, the
// place, the speed, the nitro bar and the race figures it feeds; a skipped
// intro; boosts bought in the race.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameData.h"
#include "data/managers/SaveSchema.h"
#include "data/profile/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiQuery.h"
#include "framework/save/FileData.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/MapCameraController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "gameplay/track/LevelMap.h"
#include "scenes/prefabs/CameraRigPrefabs.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "services/stats/GameStats.h"
#include "support/game/HudText.h"
#include "ui/race/BoostBars.h"
#include "ui/race/RaceInfoWidgets.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Base::GameState;
using engine::UiQuery;
namespace names = game::names;
using testing_support::CountdownSign;
using testing_support::Shown;

// Length of one test frame in seconds, 50 frames to a second. The time tolerances below are
// multiples of it: half a frame is 0.01 s, two and a half frames are 0.05 s.
constexpr float kFrame = 0.02f;

/// A text seen on the HUD and when it first showed (unscaled seconds).
struct Seen {
    std::string text;
    float at;
};

// Adds an entry only when the text is not empty and differs from the last one noted. An empty text
// does not end a run: "GO", "", "GO" gives one entry. The time is read after the frame has run, so
// it is exact to one frame.
void NoteChange(std::vector<Seen>& seen, const std::string& text) {
    if (!text.empty() && (seen.empty() || seen.back().text != text))
        seen.push_back({text, engine::Time::unscaledTime()});
}

std::vector<std::string> Texts(const std::vector<Seen>& seen) {
    std::vector<std::string> texts;
    for (const Seen& one : seen) texts.push_back(one.text);
    return texts;
}

// Fixture for a race watched through its HUD. SetUp prepares the settings, the level and the HUD,
// gives BeforeRace() its turn and starts the race last. Tests then advance time with Frame() or
// FramesUntil(), which collect the countdown signs in `signs`. A test that stepped the engine
// directly could miss a sign.
class RaceHudTest : public race_flow::RaceFlowTest {
protected:
    void SetUp() override {
        RaceFlowTest::SetUp();
        // The settings come before the level and the race are made. Three laps are what the
        // counter shows as "1/3".
        game::GameplayController::pvpLap = 3;
        game::DataManager::GameConfig->SetCarCount(2);
        game::DataManager::GameConfig->SetTeleportCount(2);
        game::DataManager::UserData->SetNitro(3);
        world->UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestRing");
        world->FinishGround({testing_support::RaceWorld::kRingStraightX, 0, 10}, {14, 1, 60});
        // The HUD exists before the race starts, so it is there for the first sign of the
        // countdown. A failed ASSERT leaves SetUp here, and neither BeforeRace() nor StartRace()
        // runs.
        ASSERT_NE(engine::Prefabs::Instantiate(game::kHudCanvasPrefab), nullptr);
        BeforeRace();
        ASSERT_NE(world->StartRace(), nullptr);
    }
    // Hook for derived fixtures. It runs when the level and the HUD exist but the race has not
    // started.
    virtual void BeforeRace() {}

    // The sign is read after the step, so `signs` holds what the player sees at the end of the
    // frame.
    void Frame() {
        engine->Step(kFrame);
        NoteChange(signs, CountdownSign());
    }
    /// Runs frames until the game is in `state` (at most `seconds`).
    bool FramesUntil(GameState state, float seconds) {
        // The state is compared after each frame, so a state already reached still costs one
        // frame, and one that comes and goes within a single frame is not noticed. The limit
        // counts unscaled time, so a changed time scale does not stretch it.
        for (float end = engine::Time::unscaledTime() + seconds; engine::Time::unscaledTime() < end;) {
            Frame();
            if (Base::GameStateManager::CurrentState() == state) return true;
        }
        return false;
    }

    // Countdown signs in the order they appeared, without repeats next to each other.
    std::vector<Seen> signs;
};

TEST_F(RaceHudTest, FollowsAWholeRaceFrameByFrame) {
    // Until GO the car has no controls; GO gives it the map's start controls.
    float goAt = -1;
    // The limit of 20 seconds keeps a race that never starts from hanging the test; the ASSERT
    // after the loop then reports it.
    while (Base::GameStateManager::CurrentState() != GameState::Play && engine::Time::unscaledTime() < 20) {
        // Read before the frame runs, so the zero controls are demanded only while GO has not been
        // seen. The frame that brings GO is judged below, after it has run.
        const bool goShown = !signs.empty() && signs.back().text == "GO";
        if (game::PlayerControllerBase* car = world->Car(); car && !goShown) {
            EXPECT_EQ(car->controlSetting(), 0) << "controls before GO, at " << engine::Time::unscaledTime();
        }
        Frame();
        // A negative goAt means GO has not been handled yet, so the start controls are compared
        // once, in the very frame in which GO appears.
        if (goAt < 0 && !signs.empty() && signs.back().text == "GO") {
            goAt = signs.back().at;
            EXPECT_EQ(world->Car()->controlSetting(), game::GameplayController::LevelMap()->startCarControl);
        }
    }
    ASSERT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);
    ASSERT_EQ(Texts(signs), (std::vector<std::string>{"3", "2", "1", "GO"}));
    for (std::size_t i = 1; i < signs.size(); ++i) {
        // Sign times are whole frames apart, so a tolerance of half a frame (0.01 s) fails a sign
        // that comes even one frame early or late.
        EXPECT_NEAR(signs[i].at - signs[i - 1].at, 1.0f, kFrame / 2)
            << signs[i].text << " a second after " << signs[i - 1].text;
    }
    EXPECT_EQ(Shown(names::kHudLapCount), "1/3");
    EXPECT_EQ(Shown(names::kHudToast), "") << "no announcement at the start";

    world->DriveRacingLine();
    game::PlayerControllerBase* car = world->Car();
    engine::VehicleController* vehicle = car->carController.get();
    auto* nitroBar = UiQuery::Find<game::UINOSBar>(names::kHudNitroBar);
    auto* speedInfo = UiQuery::Find<game::UISpeedInfo>(names::kHudSpeedFill);
    ASSERT_NE(nitroBar, nullptr);
    ASSERT_NE(speedInfo, nullptr);

    std::vector<Seen> laps;
    std::vector<Seen> toasts;
    int nitroFrames = 0;
    int fillDrops = 0;
    // Starts above 1, the ratio of a full nitro, so the first nitro frame counts as a drop.
    float lastFill = 2;
    float lastProcess = 0;
    // The player drives four seconds without nitro first, so the checks also cover frames before
    // it runs.
    const float boostFrom = engine::Time::unscaledTime() + 4;
    // The state is tested before the frame, so the frame that ends the race goes through the
    // checks too. The limit of 150 seconds stops a race that does not finish.
    while (Base::GameStateManager::CurrentState() == GameState::Play && engine::Time::unscaledTime() < 150) {
        // The boost is held from that moment until nitro is first seen active. nitroFrames never
        // returns to 0, so it is not asked for again.
        world->Boost(engine::Time::unscaledTime() > boostFrom && nitroFrames == 0);
        Frame();
        NoteChange(laps, Shown(names::kHudLapCount));
        NoteChange(toasts, Shown(names::kHudToast));
        const int order = car->statistics->order();
        // The order counts from 0 and the place from 1: order 1 must read "2nd". ASSERT ends the
        // test at the first wrong frame instead of repeating the failure in each one that follows.
        ASSERT_EQ(Shown(names::kHudRank), game::UIRankInfo::RankToString(order + 1, false)) << "place follows ORDER";
        // The speed is cut down, not rounded: 99.9 shows as 99.
        ASSERT_EQ(Shown(names::kHudDashboardSpeed), std::to_string(static_cast<int>(std::floor(vehicle->speed()))));
        EXPECT_EQ(Shown(names::kHudDashboardUnit), "KM/H");
        // The race figures the HUD feeds.
        EXPECT_EQ(game::GameStats::Rank(), order + 1);
        EXPECT_FLOAT_EQ(game::GameStats::Speed(), car->statistics->speed());
        EXPECT_FLOAT_EQ(game::GameStats::SpeedMax(), vehicle->EffectiveTopSpeed());
        // Progress covers the whole race and not a single lap: it must not fall back when a new
        // lap begins, and it stays at or below 1.
        EXPECT_GE(game::GameStats::Process(), lastProcess);
        EXPECT_LE(game::GameStats::Process(), 1.0f);
        lastProcess = game::GameStats::Process();
        // Without a top speed the quotient has no meaning, so the fill is compared only once there
        // is one. A speed of 50 out of 200 fills 0.25, and anything above the top speed stays at
        // 1.
        if (speedInfo->speedMax() > 0) {
            EXPECT_NEAR(speedInfo->speedImage->fillAmount(),
                        std::clamp(speedInfo->speed() / speedInfo->speedMax(), 0.0f, 1.0f), 1e-5f);
        }
        if (vehicle->nitroActive()) {
            ++nitroFrames;
            EXPECT_EQ(nitroBar->state, 1);
            EXPECT_NEAR(nitroBar->currentProcess, vehicle->currentNitro() / vehicle->maxNitro(), 1e-5f);
            // Only a strictly lower fill counts. Frames with an equal fill are tolerated, which is
            // why the test asks for drops in more than half of the nitro frames and not in all of
            // them.
            if (nitroBar->currentProcess < lastFill) ++fillDrops;
            lastFill = nitroBar->currentProcess;
        } else if (nitroFrames > 0) {
            // Checked only after nitro has run once; the state before that is left open.
            EXPECT_EQ(nitroBar->state, 0) << "the bar's state ends with the nitro";
        }
    }
    // Tells a finished race from one that merely ran into the time limit.
    EXPECT_NE(Base::GameStateManager::CurrentState(), GameState::Play) << "the race ended";
    EXPECT_EQ(Texts(laps), (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    // The first lap is not announced, and the third reads "FINAL LAP" instead of "LAP 3".
    EXPECT_EQ(Texts(toasts), (std::vector<std::string>{"LAP 2", "FINAL LAP"}));
    ASSERT_EQ(laps.size(), 3u);
    ASSERT_EQ(toasts.size(), 2u);
    // The lists are shifted by one because lap 1 has no announcement: toast 0 belongs to lap entry
    // 1, toast 1 to lap entry 2.
    EXPECT_NEAR(toasts[0].at, laps[1].at, kFrame / 2) << "announced with the lap";
    EXPECT_NEAR(toasts[1].at, laps[2].at, kFrame / 2);
    EXPECT_GT(nitroFrames, 10) << "the nitro ran";
    EXPECT_GT(fillDrops, nitroFrames / 2) << "the nitro fill falls while it runs";
    EXPECT_GT(lastProcess, 0.5f) << "progress over three laps";
}

// The skip comes in the middle of the countdown. The controls must arrive with the next frame,
// while GO still waits its second.
TEST_F(RaceHudTest, SkippingTheIntroGivesControlsAtOnceAndShowsGoASecondLater) {
    while (CountdownSign() != "2" && engine::Time::unscaledTime() < 20) Frame();
    // The loop above also ends on its time limit, so the sign is confirmed before the skip.
    ASSERT_EQ(CountdownSign(), "2");
    ASSERT_TRUE(UiQuery::Press(names::kHudSkipIntroButton));
    const float pressedAt = engine::Time::unscaledTime();
    Frame();
    EXPECT_EQ(world->Car()->controlSetting(), game::GameplayController::LevelMap()->startCarControl)
        << "controls at once";
    // Until GO appears the sign must stay at "2"; a "1" would mean that the countdown went on
    // after the skip.
    while (CountdownSign() != "GO" && engine::Time::unscaledTime() < pressedAt + 3) {
        EXPECT_EQ(CountdownSign(), "2") << "the countdown stopped";
        Frame();
    }
    ASSERT_EQ(Texts(signs), (std::vector<std::string>{"3", "2", "GO"}));
    // The press falls between two frames and GO is noted at the end of one, hence the wider
    // tolerance of 2.5 frames, 0.05 s.
    EXPECT_NEAR(signs.back().at - pressedAt, 1.0f, 2.5f * kFrame) << "GO a second after the skip";
    EXPECT_TRUE(FramesUntil(GameState::Play, 1));
    // GO hides itself after its second.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(CountdownSign(), "");
}

/// A HUD race with the race's camera rigs, their fly-over first.
class RaceHudWithCamerasTest : public RaceHudTest {
protected:
    // The cameras have to exist before StartRace(), or the race would begin without its fly-over.
    void BeforeRace() override { game::prefabs::BuildRaceCameras(); }
    // Gives null while there is no map camera controller, so a test asserts the result before it
    // reads `follow`.
    static engine::VirtualCamera* FlyOverCamera() {
        game::MapCameraController* map = game::GameplayCameraManager::mapCameraController();
        return map ? map->viewMapCamera.get() : nullptr;
    }
};

TEST_F(RaceHudWithCamerasTest, SkippingTheFlyOverEndsItAndShowsGoASecondLater) {
    ASSERT_TRUE(FramesUntil(GameState::Ready, 10));
    // 25 frames are half a second, enough to be well inside the fly-over when the button is
    // pressed.
    for (int i = 0; i < 25; ++i) Frame();
    ASSERT_NE(FlyOverCamera(), nullptr);
    // The camera's follow target tells whether the fly-over runs: set while it does, null once the
    // skip has ended it.
    ASSERT_NE(FlyOverCamera()->follow.get(), nullptr) << "the fly-over runs";
    EXPECT_TRUE(signs.empty()) << "no countdown during the fly-over";
    ASSERT_TRUE(UiQuery::Press(names::kHudSkipIntroButton));
    const float pressedAt = engine::Time::unscaledTime();
    Frame();
    EXPECT_EQ(world->Car()->controlSetting(), game::GameplayController::LevelMap()->startCarControl)
        << "controls at once";
    EXPECT_EQ(FlyOverCamera()->follow.get(), nullptr) << "the fly-over was ended";
    ASSERT_TRUE(FramesUntil(GameState::Play, 3));
    // The countdown had not begun, so GO is the only sign of this race, unlike the skip during the
    // countdown, which leaves "3" and "2" before it.
    ASSERT_EQ(Texts(signs), (std::vector<std::string>{"GO"})) << "straight to GO";
    EXPECT_NEAR(signs.back().at - pressedAt, 1.0f, 2.5f * kFrame) << "GO a second after the skip";
}

// A purchase has two effects at different times: the profile and the save file change within the
// call, the car's stock half a second later. The pedal must also be let go at the purchase.
TEST_F(RaceHudTest, BoughtBoostsReachTheProfileAtOnceAndTheCarHalfASecondOfRealTimeLater) {
    ASSERT_TRUE(FramesUntil(GameState::Play, 20));
    game::PlayerControllerBase* car = world->Car();
    auto* nitroBar = UiQuery::Find<game::UINOSBar>(names::kHudNitroBar);
    // The shield bar is inactive at this point, so the lookup has to include inactive objects.
    engine::GameObject* shieldObject = engine::GameObject::FindIncludingInactive(names::kHudShieldBar);
    ASSERT_NE(nitroBar, nullptr);
    ASSERT_NE(shieldObject, nullptr);
    EXPECT_FALSE(shieldObject->activeSelf()) << "the shield bar hides itself";
    auto* shieldBar = shieldObject->GetComponent<game::UIShieldBar>();
    // One pedal made for the test serves both bars.
    auto* pedal = engine::GameObject::Create("Pedal")->AddComponent<engine::OnScreenButton>();
    nitroBar->pedalButton = pedal;
    shieldBar->pedalButton = pedal;
    // Pressed and advanced first, so that the later checks for a released pedal and zero input
    // have something to undo.
    pedal->SetPressed(true);
    pedal->Advance(1, 1, 1);

    auto& profile = *game::DataManager::UserData;
    const int profileNitro = profile.nitro();
    const int profileShield = profile.shield();
    const int carNitro = car->carController->nitroCharges();
    const float carShield = car->statistics->shieldAmount();
    // Slowed to a fifth, half a second of game time would take 0.5 / 0.2 = 2.5 real seconds. A
    // delay counted in game time would therefore miss the check below.
    engine::Time::SetTimeScale(0.2f);
    nitroBar->AddNosAmount(2);
    EXPECT_FALSE(pedal->pressing());
    EXPECT_EQ(pedal->input(), 0);
    // Pressed again, so the release after the shield purchase is proved separately from the one
    // after the nitro.
    pedal->SetPressed(true);
    shieldBar->AddShieldAmount(1);
    EXPECT_FALSE(pedal->pressing());

    EXPECT_EQ(profile.nitro(), profileNitro + 2);
    EXPECT_EQ(profile.shield(), profileShield + 1);
    // Read back from the save file, so the amounts are those stored and not those of the live
    // profile.
    auto saved = game::FileData::Load<game::GameData>(game::DataManager::SAVEFILE);
    ASSERT_TRUE(saved && saved->userData);
    EXPECT_EQ(saved->userData->_nitro, profileNitro + 2) << "saved at once";
    EXPECT_EQ(saved->userData->_shield, profileShield + 1);

    const float boughtAt = engine::Time::unscaledTime();
    // The loop runs while less than 0.49 s have passed, so the last check of the old stock is at
    // 0.48 s. The loop ends at 0.50 s, and the one frame after it leaves room for the delivery.
    while (engine::Time::unscaledTime() - boughtAt < 0.5f - kFrame / 2) {
        EXPECT_EQ(car->carController->nitroCharges(), carNitro) << "at " << engine::Time::unscaledTime() - boughtAt;
        EXPECT_EQ(car->statistics->shieldAmount(), carShield);
        Frame();
    }
    Frame();
    EXPECT_EQ(car->carController->nitroCharges(), carNitro + 2) << "half a second of real time later";
    EXPECT_EQ(car->statistics->shieldAmount(), carShield + 1);
    // The car's delivery must not add the charges to the profile a second time.
    EXPECT_EQ(profile.nitro(), profileNitro + 2) << "the profile follows the car's stock";
}

// The rows cover the endings that do not follow the last digit (11 is "11th", not "11st") and both
// sides of the limit: 998 still gets an ending, 999 and above give "!?" whichever case is asked
// for.
TEST(RaceHudTexts, PlacesReadAsOrdinalsUpTo998) {
    const struct {
        int rank;
        bool upper;
        const char* text;
    } rows[] = {{1, false, "1st"}, {2, false, "2nd"},     {3, false, "3rd"},  {4, false, "4th"},  {11, false, "11th"},
                {9, false, "9th"}, {998, false, "998th"}, {999, false, "!?"}, {1500, true, "!?"}, {1, true, "1ST"}};
    for (const auto& row : rows) EXPECT_EQ(game::UIRankInfo::RankToString(row.rank, row.upper), row.text) << row.rank;
}

} // namespace
