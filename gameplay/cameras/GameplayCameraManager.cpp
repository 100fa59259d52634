/*
 * Routes view changes to the registered camera rigs. A switch finds the current and the target rig
 * by id, swaps their priorities, updates the scene manager's view state and fires the named
 * trigger on the target. Some operations then call Record, so that the last state names the new
 * view itself; CameraBooster reads that state to decide whether it may act and where to return.
 * Rigs have to be registered before a switch, because a switch to an absent id does nothing.
 */
#include "gameplay/cameras/GameplayCameraManager.h"

#include "engine/base/ProcessState.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/cameras/CameraControllerBase.h"
#include "gameplay/cameras/MapCameraController.h"
#include "gameplay/cameras/PlayerCameraController.h"

#include <optional>

namespace game {
namespace {

constexpr const char* kTrigger1st = "1st";
constexpr const char* kTrigger3rd = "3rd";
constexpr const char* kTrigger3rdFree = "3rdFree";
constexpr const char* kTriggerFly = "Fly";
constexpr const char* kTriggerBooster = "Booster";
constexpr const char* kTriggerSlowMotion = "Slomotion";
constexpr const char* kTriggerDie = "Die";
constexpr const char* kTriggerViewMap = "ViewMap";
constexpr const char* kTriggerWin = "Win";
constexpr const char* kViewMapId = "viewmap";
constexpr const char* kViewCarId = "viewcar";
constexpr int kLowPriority = 10;
constexpr int kLivePriority = 99;

// The list stays unset until CameraList first needs it; totalCamera reads it without creating it.
struct Registry {
    std::optional<std::vector<engine::Ref<CameraControllerBase>>> cameras;
    engine::Ref<PlayerCameraController> playerCameraController;
    engine::Ref<MapCameraController> mapCameraController;
    bool allowSlowMotion = false;
    bool allowSlowMotionAtStart = true;
    bool lastBooster = false;
};

// The static initialiser registers the reset handler once, on first use. The handler puts the
// flags, the list and the rig references back to their defaults and drops the manager instance
// with them.
Registry& Shared() {
    static Registry registry;
    static const bool registered = [] {
        engine::ProcessState::Register("game::GameplayCameraManager", [] {
            registry = {};
            GameplayCameraManager::instance.reset();
        });
        return true;
    }();
    (void)registered;
    return registry;
}

std::vector<engine::Ref<CameraControllerBase>>& CameraList() {
    Registry& shared = Shared();
    if (!shared.cameras) shared.cameras.emplace();
    return *shared.cameras;
}

} // namespace

// ---- class-level state ------------------------------------------------------------

const std::vector<engine::Ref<CameraControllerBase>>& GameplayCameraManager::cameras() { return CameraList(); }
PlayerCameraController* GameplayCameraManager::playerCameraController() {
    return Shared().playerCameraController.get();
}
MapCameraController* GameplayCameraManager::mapCameraController() { return Shared().mapCameraController.get(); }

// Gives 0 without a scene manager, even while rigs are registered. Dead entries that have not been
// swept yet are counted.
int GameplayCameraManager::totalCamera() {
    const Registry& shared = Shared();
    return instance && shared.cameras ? static_cast<int>(shared.cameras->size()) : 0;
}

bool GameplayCameraManager::allowSlowMotion() { return Shared().allowSlowMotion; }
void GameplayCameraManager::SetAllowSlowMotion(bool allow) { Shared().allowSlowMotion = allow; }
bool GameplayCameraManager::allowSlowMotionAtStart() { return Shared().allowSlowMotionAtStart; }
bool GameplayCameraManager::lastBooster() { return Shared().lastBooster; }

GameplayCameraManager::ViewState* GameplayCameraManager::View() {
    GameplayCameraManager* manager = instance.get();
    return manager ? &manager->view_ : nullptr;
}

int GameplayCameraManager::lastCameraID() { return View() ? View()->lastCameraID : 0; }
// Without a manager this gives 0, which is also kMapCameraId, so SetCameraTrigger then takes the
// map rig as the current one.
int GameplayCameraManager::currentCameraID() { return View() ? View()->currentCameraID : 0; }
std::string GameplayCameraManager::lastState() { return View() ? View()->lastState : std::string(); }
std::string GameplayCameraManager::currentState() { return View() ? View()->currentState : std::string(); }

// Overwrites only the last pair and leaves the current one. After CameraFly from "1st", the switch
// has set last to "1st" and current to "Fly"; Record then makes last "Fly" as well.
void GameplayCameraManager::Record(const std::string& state, int id) {
    if (ViewState* view = View()) {
        view->lastState = state;
        view->lastCameraID = id;
    }
}

void GameplayCameraManager::Awake() {
    // While an earlier manager is alive it stays the instance, and a second one does not take
    // over.
    if (!instance) instance = this;
    CameraList();
    // The flag outlives scenes, so it is cleared here to let the first CameraBooster(true) of a
    // new scene count as a change.
    Shared().lastBooster = false;
}

// ---- registration -------------------------------------------------------------------

void GameplayCameraManager::Register(CameraControllerBase* camera) {
    if (!camera) return;
    auto& list = CameraList();
    // Keeps ids unique among live entries: a newcomer replaces the rig that holds its id. Remove
    // erases from the list being walked, so the loop must end right after it.
    for (const auto& entry : list) {
        if (entry && entry->id == camera->id) {
            Remove(entry.get());
            break;
        }
    }
    // The casts rely on kind() telling the rig's real class, so a new rig class must not report
    // Player or Map unless it derives from the matching controller.
    if (camera->kind() == CameraControllerBase::Kind::Player)
        Shared().playerCameraController = static_cast<PlayerCameraController*>(camera);
    if (camera->kind() == CameraControllerBase::Kind::Map)
        Shared().mapCameraController = static_cast<MapCameraController*>(camera);
    list.push_back(camera);
}

void GameplayCameraManager::Remove(CameraControllerBase* camera) {
    if (!camera) return;
    const int id = camera->id;
    auto& list = CameraList();
    // Matches by id rather than by pointer and sweeps dead entries on the way. Walking backwards
    // keeps the indices still to be visited valid after an erase.
    for (auto i = list.size(); i-- > 0;) {
        if (!list[i] || list[i]->id == id) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// ---- switching ----------------------------------------------------------------------

void GameplayCameraManager::SetCameraTrigger(const std::string& name, int id) {
    const int currentId = currentCameraID();
    CameraControllerBase* current = nullptr;
    CameraControllerBase* target = nullptr;
    for (const auto& entry : CameraList()) {
        if (!entry) continue;
        if (entry->id == currentId) current = entry.get();
        if (entry->id == id) target = entry.get();
    }
    // Leaves before anything has changed, so a switch to an unregistered id keeps the present rig
    // live and the view state intact.
    if (!target) return;
    // A current rig that left the registry has nothing to lower; the switch still happens.
    if (current) current->SetPriorty(kLowPriority);
    // Raising comes after lowering, so when the current rig is also the target it goes to 10 and
    // then ends at 99.
    target->SetPriorty(kLivePriority);
    if (ViewState* view = View()) {
        // Going from "3rd" on rig 1 to "Win" on rig 0 leaves last at "3rd" and 1, and current at
        // "Win" and 0.
        view->lastState = view->currentState;
        view->currentState = name;
        view->lastCameraID = view->currentCameraID;
        view->currentCameraID = id;
    }
    target->SetTrigger(name);
}

void GameplayCameraManager::Camera1st() { SetCameraTrigger(kTrigger1st, kPlayerCameraId); }

void GameplayCameraManager::Camera3rd() {
    if (PlayerCameraController* player = playerCameraController()) player->ResetTriggerRun();
    SetCameraTrigger(PlayerCameraController::Run3rdTrigger, kPlayerCameraId);
}

void GameplayCameraManager::CameraFly() {
    SetCameraTrigger(kTriggerFly, kPlayerCameraId);
    // With last and current both "Fly", CameraBooster stays blocked through the next ordinary
    // switch too, since that moves "Fly" from current to last. A second switch, or
    // SetLastStateRun, ends the block.
    Record(kTriggerFly, kPlayerCameraId);
}

void GameplayCameraManager::CameraBooster(bool isOn) {
    const Base::GameState state = Base::GameStateManager::CurrentState();
    // Returns before the flag is stored, so a call outside Ready and Play does not count as a
    // booster change later.
    if (state != Base::GameState::Ready && state != Base::GameState::Play) return;
    Registry& shared = Shared();
    PlayerCameraController* player = playerCameraController();
    // A missing player rig reads as not climbing.
    const bool climbing = player && player->isClimp();
    // Must be a copy: SetCameraTrigger overwrites the stored last state before it has finished
    // with the name passed to it.
    const std::string last = lastState();
    // Acts only when the flag changes, so repeated calls with the same value do not fire the
    // trigger again.
    if (last != kTriggerFly && isOn != shared.lastBooster && !climbing) {
        if (player) player->ResetTrigger(PlayerCameraController::Run3rdTrigger);
        if (isOn) {
            SetCameraTrigger(kTriggerBooster, kPlayerCameraId);
        } else if (last != kTriggerBooster) {
            // Boosting from "1st" leaves last at "1st", and this goes back to it. If another view
            // took over during the boost, last is "Booster"; the branch is skipped and that view
            // stays.
            SetCameraTrigger(last, lastCameraID());
        }
    }
    // Stored even when flying or climbing held the switch back, so repeating the value afterwards
    // does not bring on a late switch.
    shared.lastBooster = isOn;
}

void GameplayCameraManager::CameraSlowMotion() {
    if (allowSlowMotion()) SetCameraTrigger(kTriggerSlowMotion, kPlayerCameraId);
}

void GameplayCameraManager::CameraWin() {
    if (engine::Camera* main = engine::Camera::main()) {
        // The pose is read before any rig is moved, so every rig is placed where the main camera
        // stands now.
        const engine::Vector3 position = main->transform()->position();
        const engine::Quaternion rotation = main->transform()->rotation();
        // Walks a copy, so the loop stays valid even if a call into a rig registers or removes
        // one. The other loops over std::vector(CameraList()) do the same.
        for (const auto& entry : std::vector(CameraList())) {
            if (entry) entry->SetForceCamera(position, rotation);
        }
    }
    // Has to follow the loop above, because the map rig's SetForceCamera clears its look-at
    // target.
    if (MapCameraController* map = mapCameraController()) map->SetLookatWinPoint();
    SetCameraTrigger(kTriggerWin, kMapCameraId);
    Record(kTriggerWin, kMapCameraId);
}

void GameplayCameraManager::CameraDie(float duration) {
    if (PlayerCameraController* player = playerCameraController()) {
        player->ResetTrigger(kTrigger3rd);
        player->ResetTrigger(kTrigger3rdFree);
    }
    for (const auto& entry : CameraList()) {
        // The id alone would not justify the cast below; the kind check does.
        if (entry && entry->id == kPlayerCameraId && entry->kind() == CameraControllerBase::Kind::Player) {
            static_cast<PlayerCameraController*>(entry.get())->SetCameraDiePath(duration);
            break;
        }
    }
    // Held by the scene's manager, so a switch still pending when the scene goes never reaches the next one's rigs.
    engine::Tween& call = engine::Tweens::DelayedCall(
        kDieSwitchDelay, [] { SetCameraTrigger(kTriggerDie, kPlayerCameraId); }, true);
    if (instance) call.SetTarget(instance.get());
    // Recorded at once, ahead of the delayed switch. Coming from "1st", last reads "Die" for the
    // length of the delay while current is still "1st"; the switch then makes last "1st" and
    // current "Die".
    Record(kTriggerDie, kPlayerCameraId);
}

void GameplayCameraManager::SwitchCameraClimp(float dot) {
    PlayerCameraController* player = playerCameraController();
    if (!player) return;
    player->ResetTrigger(kTrigger3rd);
    player->ResetTrigger(kTrigger3rdFree);
    // Zero counts as climbing, so a car at rest or moving straight across the zone turns it on,
    // while a dot of -0.1 turns it off.
    player->SetIsClimp(dot >= 0);
}

// Changes the record without touching a rig. It takes last off "Fly", after which CameraBooster
// can act again.
void GameplayCameraManager::SetLastStateRun() { Record(PlayerCameraController::Run3rdTrigger, kPlayerCameraId); }

// ---- set-up and targets -------------------------------------------------------------

void GameplayCameraManager::InitCamera(GameMode mode) {
    // Sets only the starting value. The live flag takes it in ResetSetSlowMotionFlag, so that call
    // has to come after this one for the mode to count.
    Shared().allowSlowMotionAtStart = mode != GameMode::Destroy;
    for (const auto& entry : std::vector(CameraList())) {
        if (entry) entry->InitController(mode);
    }
}

void GameplayCameraManager::ResetSetSlowMotionFlag() { Shared().allowSlowMotion = Shared().allowSlowMotionAtStart; }

void GameplayCameraManager::SetTargetFollow(engine::Transform* target) {
    for (const auto& entry : std::vector(CameraList())) {
        if (entry) entry->SetTargetFollow(target);
    }
}

void GameplayCameraManager::SetTargetLookat(engine::Transform* target, int index, bool isGroupTrack,
                                            float trackDistance) {
    for (const auto& entry : std::vector(CameraList())) {
        if (entry) entry->SetTargetLookat(target, index, isGroupTrack, trackDistance);
    }
}

void GameplayCameraManager::ResetCameraPosition() {
    for (const auto& entry : std::vector(CameraList())) {
        if (entry) entry->ResetPosition();
    }
}

void GameplayCameraManager::SetForcusTarget() {
    for (const auto& entry : std::vector(CameraList())) {
        if (entry && entry->kind() == CameraControllerBase::Kind::Player) entry->SetForcusTarget();
    }
}

void GameplayCameraManager::SetViewMapComplete(engine::Transform* carTransform) {
    // Fly-overs are completed even when the car or the player rig is missing; only the placing of
    // the rigs below needs both.
    if (MapCameraController* map = mapCameraController()) map->SetViewMapComplete();
    PlayerCameraController* player = playerCameraController();
    if (!carTransform || !player) return;
    const engine::Vector3 offset = player->followOffset;
    const engine::Vector3 position = carTransform->position() + offset;
    // The offset is added along world axes and not turned with the car. An offset of (0, 2, -5)
    // puts the cameras 2 above and 5 back along z, looking along (0, -2, 5), straight at the car.
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(-offset, carTransform->up());
    for (const auto& entry : std::vector(CameraList())) {
        if (entry) entry->SetForceCamera(position, rotation);
    }
}

// ---- intro views --------------------------------------------------------------------

MapCameraController* GameplayCameraManager::FirstMapRig() {
    // Picks the earliest registered live map rig from the list, whereas mapCameraController()
    // gives the one registered last.
    for (const auto& entry : CameraList()) {
        if (entry && entry->kind() == CameraControllerBase::Kind::Map)
            return static_cast<MapCameraController*>(entry.get());
    }
    return nullptr;
}

// The id is taken by value so that the coroutine owns it across its waits.
engine::Routine GameplayCameraManager::RunViewMap(std::string viewId) {
    engine::Ref<MapCameraController> map = FirstMapRig();
    if (map) {
        // Only the "viewmap" fly-over switches the view first; "viewcar" plays under whatever view
        // is current.
        if (viewId == kViewMapId) SetCameraTrigger(kTriggerViewMap, kMapCameraId);
        engine::Routine view = map->ViewMap(viewId);
        co_await std::move(view);
    } else {
        // Without a map rig the routine still waits one frame before it ends.
        co_await engine::NextFrame{};
    }
}

engine::Routine GameplayCameraManager::IEViewMap(std::function<void()> onDone) {
    engine::Routine view = RunViewMap(kViewMapId);
    co_await std::move(view);
    if (onDone) onDone();
}

void GameplayCameraManager::DOCountDown() {
    // The coroutine is started on the scene's manager, so without one no countdown view is
    // started.
    if (GameplayCameraManager* manager = instance.get()) manager->StartCoroutine(manager->IECountDown());
}

engine::Routine GameplayCameraManager::IECountDown() {
    engine::Routine view = RunViewMap(kViewCarId);
    co_await std::move(view);
}

} // namespace game
