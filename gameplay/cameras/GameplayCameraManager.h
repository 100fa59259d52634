#pragma once
// The switchboard between the race's camera rigs. Rigs register while they
// are enabled; the race, the track's camera zones and the booster switch views
// only through the class-level operations here, by naming a state and the id
// of the rig that must show it (0 the map rig, 1 the player rig). The
// registry and the flags are class-level and outlive scenes; the last and
// current state and camera id belong to the scene's manager (`instance`) and
// read as their defaults without one.
#include "data/stages/GameMode.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CameraControllerBase;
class MapCameraController;
class PlayerCameraController;

class GameplayCameraManager final : public engine::Component {
    ENGINE_COMPONENT(GameplayCameraManager)

public:
    static constexpr int kMapCameraId = 0;
    static constexpr int kPlayerCameraId = 1;
    /// Seconds of unscaled time between CameraDie and its "Die" switch.
    static constexpr float kDieSwitchDelay = 1.0f;

    static inline engine::Ref<GameplayCameraManager> instance;

    // ---- class-level registry and flags ----------------------------------------
    /// Registered rigs in registration order (dead entries skipped by readers).
    static const std::vector<engine::Ref<CameraControllerBase>>& cameras();
    static PlayerCameraController* playerCameraController();
    static MapCameraController* mapCameraController();
    static int totalCamera();
    static bool allowSlowMotion();
    static void SetAllowSlowMotion(bool allow);
    static bool allowSlowMotionAtStart();
    static bool lastBooster();

    // ---- the scene manager's view state ------------------------------------------
    static int lastCameraID();
    static int currentCameraID();
    static std::string lastState();
    static std::string currentState();

    // ---- registration ------------------------------------------------------------
    static void Register(CameraControllerBase* camera);
    static void Remove(CameraControllerBase* camera);

    // ---- switching ---------------------------------------------------------------
    static void SetCameraTrigger(const std::string& name, int id);
    static void Camera1st();
    static void Camera3rd();
    static void CameraFly();
    static void CameraBooster(bool isOn);
    static void CameraSlowMotion();
    static void CameraWin();
    /// `duration`: seconds of the death camera's path.
    static void CameraDie(float duration);
    static void SwitchCameraClimp(float dot);
    static void SetLastStateRun();

    // ---- set-up and targets ------------------------------------------------------
    static void InitCamera(GameMode mode);
    static void ResetSetSlowMotionFlag();
    static void SetTargetFollow(engine::Transform* target);
    /// `trackDistance` in metres; 0 or below keeps each rig's own.
    static void SetTargetLookat(engine::Transform* target, int index, bool isGroupTrack, float trackDistance);
    static void ResetCameraPosition();
    static void SetForcusTarget();
    static void SetViewMapComplete(engine::Transform* carTransform);

    // ---- intro views ---------------------------------------------------------------
    /// The "ViewMap" fly-over on the map rig, then `onDone`.
    static engine::Routine IEViewMap(std::function<void()> onDone = {});
    /// Starts the "viewcar" fly-over on the scene's manager and returns at once.
    static void DOCountDown();

    void Awake() override;

private:
    struct ViewState {
        int lastCameraID = 0;
        int currentCameraID = 0;
        std::string lastState;
        std::string currentState;
    };
    static ViewState* View();
    static void Record(const std::string& state, int id);
    static MapCameraController* FirstMapRig();
    static engine::Routine RunViewMap(std::string viewId);
    engine::Routine IECountDown();

    ViewState view_;
};

} // namespace game
