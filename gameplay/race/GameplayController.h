#pragma once
// The controller of the gameplay scene. When the scene opens it turns the
// current stage level into a playable level: the map, the mode and its
// targets, the player car and the bots; then the intro, the countdown and
// the race; then completion or game over through the game states (Ready,
// Play, WaitComplete/Complete or WaitGameOver/GameOver, 3 s of unscaled time
// apart). Its static accessors are how the rest of the race reaches the
// player, the map, the mode and the message channel.
//
// A level ends once: completion and game over act only in Play and only on
// their first call; a revive at a checkpoint re-arms them.
#include "data/stages/GameMode.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/LevelTarget.h"
#include "gameplay/race/ModeData.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Base {
enum class GameState : std::int32_t;
}

namespace game {

class LevelMap;
class Player;
class RacingManager;
class TrafficController;
class VehicleBase;

class GameplayController final : public engine::Component {
    ENGINE_COMPONENT(GameplayController)
public:
    using ModeDataChanged = engine::Event<ModeData&>;
    using GameplayMessageDelegate = engine::Event<const std::string&>;

    // ---- scene settings ------------------------------------------------------
    engine::Ref<Player> _player;
    engine::Ref<RacingManager> racingManager;
    /// Layers of the finish ground.
    std::uint32_t groundLayer = 0;
    std::string completeTag = "End";
    /// Ease of the default slow motion.
    engine::AnimationCurve defaultTimeScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Value `TestTarget` judges.
    float testValue = 0;
    int testValueInt = 0;

    // ---- run-time state --------------------------------------------------------
    engine::Ref<game::LevelMap> levelMap;
    std::shared_ptr<ModeData> mode;
    engine::Ref<TrafficController> _trafficController;
    engine::RoutineHandle introViewMap;
    bool isSkipIntro = false;

    // ---- process-wide ----------------------------------------------------------
    static inline engine::Ref<GameplayController> instance;
    static inline ModeDataChanged OnModeDataChanged;
    static inline GameplayMessageDelegate GameplayMessage;
    /// Armed by track objects when a scored run starts; consumed by its check.
    static inline bool StopResultCheck = false;
    static inline int pvpLap = 1;
    static inline int challengerLap = 1;
    /// A slow motion is running.
    static inline bool DoTimeScale = false;
    static constexpr const char* intro = "Intro";
    static constexpr const char* skipIntro = "SkipIntro";
    static constexpr const char* countdown = "countdown";
    static constexpr const char* ShowFlag = "Flag";

    // ---- static accessors (nothing without a controller or player) -------------
    static PlayerControllerBase* PlayerController();
    static Player* player();
    static game::LevelMap* LevelMap();
    static ModeData* modeData();
    static std::shared_ptr<VehicleBase> vehicleBase();
    /// The level's mode; `All` without a level.
    static GameMode Mode();
    /// The player car's body, else the player holder; zero without either.
    static engine::Vector3 GetPlayerPosition();

    // ---- static operations -----------------------------------------------------
    static void LevelComplete();
    static void LevelFailed();
    static void SkipIntro();
    /// Sets the player car's control flags and posts them.
    static void SetControlSetting(int flags);
    /// The level map's start controls for the player car.
    static void SetStartControl();
    /// Slow motion from `minTimeScale` (clamped to 0..1) back to scale 1 over
    /// `duration` unscaled seconds, eased by `curve`, then `onDone`. Refused
    /// (false) while one runs or without a controller; a duration of 0 or less
    /// only calls `onDone`.
    static bool DoTimeSlow(const engine::AnimationCurve& curve, float minTimeScale, float duration,
                           std::function<void()> onDone);
    /// The same with the default curve and no completion.
    static bool DoTimeSlow(float minTimeScale, float duration);
    static int SettingToControlFlag(const std::vector<CarControlSetting>& settings);
    static int SettingToControlFlag(CarControlSetting setting);
    /// Statics back to their defaults (registered with the process reset).
    static void ResetStatics();

    // ---- instance operations ------------------------------------------------------
    void SetControlSetting(CarControlSetting setting);
    void PostMessage(const std::string& message);
    void StartLevel(int lap);
    void Stop();
    void GameComplete();
    void GameOver();
    /// Puts the player car back at its last checkpoint and plays on.
    void RebornAtCheckPoint();
    /// Cars in a race of `mode`, the player included.
    int GetCarCounr(GameMode gameMode) const;

    // ---- targets and results ----------------------------------------------------
    void RegisterTargetListener(ModeData& modeData);
    void GameResultUpdate(bool onlyWinLoss);
    bool CompleteCheck(LevelTargetType type) const;
    static void CheckResultFailed();
    /// Finish ground (tagged `completeTag`, on `groundLayer`, triggers
    /// included) within 6 m below `position` + 1 m.
    bool EndFlatCheck(engine::Vector3 position) const;
    void UpdateTargetsGameover();
    void TestTarget(LevelTargetType type);

    /// Listens to statistic `id` of the player's car; `listener` runs only in Play.
    void ListenWhilePlaying(int id, std::function<void(float)> listener);
    /// Registers statistic `id` of the player's car with 0 unless it exists.
    void RegisterStatisticValue(int id);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Routine InitLevel();
    engine::Routine PlayerInit();
    /// Sets up the player's car at a pose for the level (also after a revive).
    engine::Routine PrepareCarAt(engine::Vector3 position, engine::Quaternion rotation);
    engine::Routine PrepareCars();
    engine::Routine PrePlay();
    engine::Routine Intro();
    engine::Routine Reborn();
    bool CreateLevelMap();
    /// Whether the map has a start slot for every car of the level (logged by map when not).
    bool HasStartSlotsForCars(const StageLevel& level) const;
    /// A level whose map could not be set up: logged, and the game goes back to the menu
    /// before anything of the level is counted.
    static void LevelLoadFailed(const StageLevel& level);
    void SelectFirstPlayLevel() const;
    void ApplyPlayerCarStats(PlayerControllerBase& car) const;
    /// The pose of the last checkpoint the car passed; unchanged without one.
    void LastCheckPointPose(const PlayerControllerBase& car, engine::Vector3& position,
                            engine::Quaternion& rotation) const;
    /// Enters an end state once: false when the level already ended or the
    /// game is not in Play.
    bool LatchLevelEnd();
    void EndSlowMotion();
    bool StartSlowMotion(const engine::AnimationCurve& curve, float minTimeScale, float duration,
                         std::function<void()> onDone);

    bool loadedStartScene_ = false;
    bool levelEnded_ = false;
    /// The pose the player car got from the map when it was first placed.
    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
    engine::TweenHandle slowMotion_;
    engine::RoutineHandle reborn_;
    /// The intro's fly-over or countdown while the intro waits for it.
    engine::RoutineHandle introStep_;
};

} // namespace game
