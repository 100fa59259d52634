// The race scene "GamePlay" as the game loads it, booted from the start
// scene on fake services, on the shipped TestLoop: a race driven by a finger on the touch
// pedals found by name (gas held, left and right held to follow the racing
// line), read as a player sees it; and restarts, each loading the scene
// again with a new gameplay controller and nothing left of the one before.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/ai/RacingLineDriver.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/MiniMapController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackGeometry.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/PressableNames.h"
#include "support/game/GameBoot.h"
#include "support/game/HudText.h"
#include "support/game/RaceWorld.h"
#include "ui/race/RaceInfoWidgets.h"
#include "ui/race/UIInGame.h"
#include "ui/race/UIRaceOrderController.h"
#include "ui/race/UIRaceOrderItem.h"
#include "ui/results/UIEndGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Base::GameState;
using engine::UiQuery;
namespace names = game::names;
using testing_support::CountdownSign;
using testing_support::Shown;

// Boots the game to the menu, asks the state manager for the race scene, and follows it frame by
// frame through what is on screen: pedals, HUD text, countdown and live camera. TouchDriver turns
// the wishes of a racing line driver into presses, while the fixture loads or restarts the scene
// and collects the readings. Lap count, car count and level are set in the menu, before Load, so
// that the scene is built from them. One test drives a whole race, one goes back to the menu, and
// a parameterised one reloads at different moments. Each frame advances the engine by this fixed
// step.
constexpr float kFrame = 0.02f;
// Counts the player's car as well, so the bots are numbered from 1 to kCars - 1, here 1 and 2.
constexpr int kCars = 3;
constexpr int kLaps = 2;
/// Steering the racing line asks for below this is driven straight.
constexpr float kSteerDeadZone = 0.15f;

template <typename T>
std::size_t Count() {
    // Used to find leftovers: an object that outlived its scene shows as 2 where one is expected,
    // or as 1 where there should be none.
    return engine::GameObject::FindObjectsOfType<T>(true).size();
}

/// A player's finger on the touch layout: holds the gas, and left or right
/// where the racing line turns, braking where it asks for a brake.
class TouchDriver {
public:
    // Has to run before Drive, which uses the line driver it makes. It also needs a loaded race,
    // since the path comes from the track geometry on the map's own object.
    void Follow(const game::LevelMap& map) {
        auto* track = map.GetComponent<engine::TrackGeometry>();
        ASSERT_NE(track, nullptr);
        line_ = engine::GameObject::Create("RacingLine")->AddComponent<engine::RacingLineDriver>();
        // A racing path of length zero counts as absent, and the centre path is driven instead.
        line_->SetPath(track->racingPath().length() > 0 ? track->racingPath() : track->centrePath());
    }
    /// Presses and lifts the pedals for this frame.
    void Drive(const engine::VehicleController& car) {
        // The driver fills in analogue wishes from the car's present state, and the lines below
        // cut them down to pedals that are either held or not.
        engine::VehicleInputs wanted;
        line_->Step(car, wanted);
        const bool brake = wanted.brakeInput > 0.5f;
        // Gas is the exact opposite of brake, so one of the two is wanted on every frame. A brake
        // wish of 0.6 lifts the gas and presses the brake; 0.5 still counts as gas.
        Hold(names::kTouchGas, !brake);
        Hold(names::kTouchBrake, brake);
        // A steering wish of -0.3 holds left, 0.3 holds right, and -0.1 lies within the dead zone
        // and holds neither, so small corrections do not make the finger flicker between the two.
        Hold(names::kTouchLeft, wanted.steerInput < -kSteerDeadZone);
        Hold(names::kTouchRight, wanted.steerInput > kSteerDeadZone);
    }
    // Stays true as long as each press and lift has worked. Once false it never turns true again,
    // so a test may look at it after any number of frames.
    bool held = true;

private:
    void Hold(const char* pedal, bool on) {
        // Acts only on a change, so a pedal that stays down gets one press and not a new one each
        // frame.
        if (on == UiQuery::Held(pedal)) return;
        // The short circuit means that after the first failure no further press or lift is sent.
        held = held && (on ? UiQuery::Down(pedal) : UiQuery::Up(pedal));
    }
    engine::RacingLineDriver* line_ = nullptr;
};

class GamePlaySceneTest : public testing::Test {
protected:
    void SetUp() override {
        boot = std::make_unique<testing_support::GameBoot>();
        ASSERT_TRUE(boot->BootToMenu());
        game::GameplayController::pvpLap = kLaps;
        game::DataManager::GameConfig->SetCarCount(kCars);
        // A returning player: the first-play level stays out of the way.
        game::DataManager::UserData->SetTotalPlay(1);
        testing_support::RaceWorld::UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestLoop");
        // Drops the states recorded while booting, so lists read later begin with what the test
        // does.
        boot->states.clear();
    }
    void TearDown() override { boot.reset(); }
    /// What the race button ends in: the game manager loads the race scene.
    void Load() {
        Base::GameStateManager::Init();
        ASSERT_TRUE(RunUntilRaceScene());
    }
    /// The result screen's restart: the game manager loads the race scene again.
    void Restart() {
        Base::GameStateManager::Restart();
        ASSERT_TRUE(RunUntilRaceScene());
    }
    /// Frames until a new gameplay controller runs in the active race scene.
    bool RunUntilRaceScene() {
        // Held as a Ref, which empties when its object is destroyed, as the reload test checks. A
        // new controller that happened to get the old one's address would therefore still count as
        // new.
        const engine::Ref<game::GameplayController> before = game::GameplayController::instance;
        // 200 frames of 0.02 allow four seconds of engine time for the load.
        for (int frame = 0; frame < 200; ++frame) {
            game::GameplayController* now = game::GameplayController::instance.get();
            // After Restart the active scene already has the right name, so only the change of
            // controller tells the new load from the old one. On the first load it is the scene
            // name that shows the switch from the menu is complete.
            if (now && now != before.get() && testing_support::GameBoot::ActiveScene() == game::kGamePlayScene)
                return true;
            Frame();
        }
        return false;
    }
    void Frame() { boot->engine->Step(kFrame); }
    static game::PlayerControllerBase* Car() { return game::GameplayController::PlayerController(); }
    static engine::CameraBrain* Brain() {
        engine::GameObject* main = engine::GameObject::FindWithTag("MainCamera");
        return main ? main->GetComponent<engine::CameraBrain>() : nullptr;
    }
    // Names the live camera, with its live child after a slash if it is a state-driven rig, as in
    // PlayerCamera/3rdFree. A plain camera gives its own name, and having no main camera or no
    // live one gives an empty string, which Note ignores.
    static std::string LiveView() {
        engine::CameraBrain* brain = Brain();
        const engine::VirtualCameraBase* live = brain ? brain->ActiveVirtualCamera() : nullptr;
        if (!live) return "";
        const auto* rig = dynamic_cast<const engine::StateDrivenCamera*>(live);
        const engine::VirtualCameraBase* child = rig ? rig->LiveChild() : nullptr;
        return live->gameObject()->name() + (child ? "/" + child->gameObject()->name() : "");
    }
    /// Every change of `now` in order.
    static void Note(std::vector<std::string>& seen, const std::string& now) {
        // Skips empty readings and repeats: "", "3", "3", "2" leaves "3", "2". A value that
        // returns after another is noted again, so a camera that jumped back would show in the
        // list.
        if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    bool FramesUntil(GameState state, float seconds) {
        // The end is fixed once on the unscaled clock, so a changed time scale does not stretch
        // the wait. A frame is run before the state is looked at, so even a state that is already
        // current takes one frame.
        for (const float end = engine::Time::unscaledTime() + seconds; engine::Time::unscaledTime() < end;) {
            Frame();
            if (Base::GameStateManager::CurrentState() == state) return true;
        }
        return false;
    }

    std::unique_ptr<testing_support::GameBoot> boot;
};

TEST_F(GamePlaySceneTest, ARaceDrivenOnTheTouchPedalsShowsTheFlyOverCountdownHudOrderAndFollowingCamera) {
    Load();
    std::vector<std::string> views;
    std::vector<std::string> signs;
    // The 30 is a reading of the clock and not a duration from here, so time already spent in
    // booting and loading counts towards it. The same holds for the 240 in the driving loop.
    while (Base::GameStateManager::CurrentState() != GameState::Play && engine::Time::unscaledTime() < 30) {
        Frame();
        Note(views, LiveView());
        Note(signs, CountdownSign());
    }
    // The loop can also end by running out of time, so the state is checked before the collected
    // lists are judged.
    ASSERT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);
    // Must be fatal: front and back below are not valid on an empty list, and a single view could
    // not show the change from one camera to the other.
    ASSERT_GE(views.size(), 2u);
    EXPECT_EQ(views.front(), "MapCamera/ViewMap") << "the fly-over first";
    EXPECT_EQ(views.back(), "PlayerCamera/3rdFree") << "then behind the car";
    // An exact match, so a sign that is missing, out of order or shown twice fails.
    EXPECT_EQ(signs, (std::vector<std::string>{"3", "2", "1", "GO"}));

    game::PlayerControllerBase* car = Car();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject()->name(), names::kPlayerCar);
    EXPECT_NE(UiQuery::FindObject(std::string(names::kPlayerCar) + "/" + names::kNameCard), nullptr)
        << "the player's name card, found under its car's own name";
    for (int bot = 1; bot < kCars; ++bot) {
        EXPECT_NE(UiQuery::FindObject(names::BotCar(bot) + "/" + names::kNameCard), nullptr) << "bot " << bot;
    }
    EXPECT_EQ(game::MiniMapController::instance->mapDatas.size(), static_cast<std::size_t>(kCars))
        << "a mini-map marker per car";
    TouchDriver finger;
    finger.Follow(*game::GameplayController::LevelMap());
    engine::VehicleController& vehicle = *car->carController;
    engine::Transform* camera = engine::GameObject::FindWithTag("MainCamera")->transform();
    auto* order = engine::GameObject::FindObjectOfType<game::UIRaceOrderController>();
    ASSERT_NE(order, nullptr);
    game::UIRaceOrderItem* playerRow = nullptr;
    std::vector<std::string> laps;
    float worstCameraDistance = 0;
    float topSpeed = 0;
    const float playFrom = engine::Time::unscaledTime();
    while (Base::GameStateManager::CurrentState() == GameState::Play && engine::Time::unscaledTime() < 240) {
        // Pedals are set before the frame that uses them, and the HUD is read after it, so the
        // texts are compared with the values of the same frame.
        finger.Drive(vehicle);
        Frame();
        ASSERT_TRUE(finger.held) << "the pedals are on screen";
        Note(laps, Shown(names::kHudLapCount));
        topSpeed = std::max(topSpeed, vehicle.speed());
        // Places count from zero here and from one on screen: a value of 0 is shown as first.
        const int place = car->statistics->order();
        ASSERT_EQ(Shown(names::kHudRank), game::UIRankInfo::RankToString(place + 1, false));
        // The dashboard rounds down: 87.9 must read 87.
        ASSERT_EQ(Shown(names::kHudDashboardSpeed), std::to_string(static_cast<int>(std::floor(vehicle.speed()))));
        // The rows may not be there on the first frames of Play. They are examined once, on the
        // first frame the list is filled, and the player's row is then remembered.
        if (!order->items.empty() && !playerRow) {
            ASSERT_EQ(order->items.size(), static_cast<std::size_t>(kCars)) << "an order row per car";
            for (const auto& row : order->items) {
                // A row holds its statistics weakly, so it is matched by locking it and comparing
                // with the player's own, without relying on the order of the rows.
                if (row->playerStatistic.lock() == car->statistics) playerRow = row.get();
            }
            ASSERT_NE(playerRow, nullptr);
        }
        if (playerRow) {
            ASSERT_EQ(playerRow->textOrder->text(), std::to_string(place + 1)) << "the player's row shows its place";
        }
        // The camera checks leave out the first second of Play, in which the view may still be on
        // its way to the car.
        if (engine::Time::unscaledTime() - playFrom > 1.0f) {
            ASSERT_EQ(LiveView(), "PlayerCamera/3rdFree");
            worstCameraDistance = std::max(worstCameraDistance,
                                           engine::Vector3::Distance(camera->position(), car->carTranform->position()));
        }
    }
    // The loop ends on any state other than Play, or on time. This check tells a finished race
    // from a failed or unfinished one.
    EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::WaitComplete) << "the race was finished";
    EXPECT_EQ(laps, (std::vector<std::string>{"1/2", "2/2"}));
    EXPECT_NE(playerRow, nullptr) << "the order list was built";
    EXPECT_GT(topSpeed, 60.0f) << "driven, not crawled";
    EXPECT_LT(worstCameraDistance, 15.0f) << "the camera stays with the car to the end";

    ASSERT_TRUE(FramesUntil(GameState::Complete, 4));
    // 50 frames are one second, in which the panel's show animation can run to its end.
    for (int i = 0; i < 50; ++i) Frame();
    auto* panel = engine::GameObject::FindObjectOfType<game::UIEndGame>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->anim->status(), Base::UIAnimStatus::IsShow) << "the end-of-race screens follow";
}

TEST_F(GamePlaySceneTest, BackToTheMenuLeavesNothingOfTheRaceBehind) {
    Load();
    ASSERT_TRUE(FramesUntil(GameState::Play, 30));
    Base::GameStateManager::Main();
    for (int frame = 0; frame < 200 && testing_support::GameBoot::ActiveScene() != game::kMenuScene; ++frame) Frame();
    ASSERT_EQ(testing_support::GameBoot::ActiveScene(), game::kMenuScene);
    // One more frame runs in the menu, so the checks describe the settled scene and not the moment
    // of the switch.
    Frame();
    // The static instance and the number of objects are checked apart: an empty instance does not
    // prove that the object has gone, nor the reverse.
    EXPECT_EQ(game::GameplayController::instance.get(), nullptr);
    EXPECT_EQ(game::MiniMapController::instance.get(), nullptr);
    EXPECT_EQ(Count<game::GameplayController>(), 0u);
    EXPECT_EQ(engine::GameObject::FindIncludingInactive(names::kPlayerCar), nullptr) << "no car of the race";
    EXPECT_EQ(engine::GameObject::FindIncludingInactive(names::BotCar(1)), nullptr);
    EXPECT_EQ(Count<game::LevelMap>(), 0u);
    EXPECT_EQ(Count<game::UIInGame>(), 0u);
    EXPECT_EQ(Count<game::UIEndGame>(), 0u);
    EXPECT_EQ(Count<game::GameplayCameraManager>(), 0u);
}

struct ReloadCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* what;
    /// The first load runs until this state (None: one frame only) and this much longer.
    GameState until;
    // Not read when the state is None.
    float seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReloadCase. Without it a failure would print the case as raw bytes.
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.what; }

class SceneReloadTest : public GamePlaySceneTest, public testing::WithParamInterface<ReloadCase> {};

TEST_P(SceneReloadTest, AReloadRunsTheWholeSetUpOnANewControllerAndLeavesOneOfEachObject) {
    const ReloadCase& c = GetParam();
    Load();
    if (c.until != GameState::None) {
        ASSERT_TRUE(FramesUntil(c.until, 30));
        TouchDriver finger;
        finger.Follow(*game::GameplayController::LevelMap());
        // Four seconds at 0.02 are about 200 driven frames. The car's controller is fetched anew
        // on each of them.
        for (float t = 0; t < c.seconds; t += kFrame) {
            finger.Drive(*Car()->carController);
            Frame();
        }
        // Needed for the later check that the HUD reads 0: that says something about the reload
        // only if the speed was not 0 just before.
        ASSERT_NE(Shown(names::kHudDashboardSpeed), "0") << "the first race was under way";
    } else {
        Frame();
    }
    // Does not keep the controller alive; it is there to show, after the restart, that the old
    // object was destroyed.
    engine::Ref<game::GameplayController> first(game::GameplayController::instance.get());
    ASSERT_TRUE(first);
    // Cleared just before the restart, so the exact comparison below sees only the states of the
    // reload.
    boot->states.clear();

    Restart();
    Frame();
    EXPECT_FALSE(first) << "the old controller went with its scene";
    ASSERT_NE(game::GameplayController::instance.get(), nullptr);
    EXPECT_EQ(Shown(names::kHudDashboardSpeed), "0") << "a clean HUD";
    // The new list must begin empty and hold one row per car once the race runs, as checked
    // further down. Rows carried over from the first race would fail here.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<game::UIRaceOrderController>()->items.size(), 0u);
    ASSERT_TRUE(boot->RunUntil(GameState::Play, 30));
    // The whole list is compared, so a step that is skipped or run twice fails, even if Play is
    // reached in the end.
    EXPECT_EQ(boot->StateList(), (std::vector<GameState>{GameState::Restart, GameState::Ready, GameState::Play}))
        << "the whole set-up again";
    for (int i = 0; i < 50; ++i) Frame();

    // From here on, a count of two means something of the first load survived, and zero means the
    // second load did not build it.
    EXPECT_EQ(Count<game::GameplayController>(), 1u);
    EXPECT_EQ(Count<game::UIInGame>(), 1u);
    EXPECT_EQ(Count<game::UIEndGame>(), 1u);
    EXPECT_EQ(Count<game::GameplayCameraManager>(), 1u);
    EXPECT_EQ(Count<engine::CameraBrain>(), 1u);
    EXPECT_EQ(Count<game::MiniMapController>(), 1u);
    EXPECT_EQ(Count<game::UIRaceOrderController>(), 1u);
    // Bots are player controllers too, so the count is the number of cars and not one.
    EXPECT_EQ(Count<game::PlayerControllerBase>(), static_cast<std::size_t>(kCars));
    EXPECT_EQ(Count<game::LevelMap>(), 1u);
    EXPECT_EQ(game::MiniMapController::instance->mapDatas.size(), static_cast<std::size_t>(kCars));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<game::UIRaceOrderController>()->items.size(),
              static_cast<std::size_t>(kCars));
    EXPECT_EQ(LiveView(), "PlayerCamera/3rdFree");
}

// The two cases reload at opposite ends: after a single frame, with the set-up barely begun, and
// after four seconds of driving, with everything built. A further moment needs only another entry
// here.
INSTANTIATE_TEST_SUITE_P(Moments, SceneReloadTest,
                         testing::Values(ReloadCase{"during_set_up", GameState::None, 0},
                                         ReloadCase{"while_driving", GameState::Play, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
