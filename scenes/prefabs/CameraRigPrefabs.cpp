/*
 * Builds the race's camera objects in code and wires them together. The player rig and the map rig
 * share one pattern: StateRig makes a state-driven camera with its animator, and View adds one
 * child camera per animator state, so choosing a state chooses a camera. BuildRaceCameras makes
 * what the whole race shares, AddMapCameras adds a level's fly-overs and win view, and
 * AddCameraMounts equips one car. The level's path and start slots have to be filled in before
 * AddMapCameras, which computes fixed positions from them once.
 */
#include "scenes/prefabs/CameraRigPrefabs.h"

#include "engine/camera/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/LookAtConstraint.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/cameras/CameraHub.h"
#include "gameplay/cameras/CameraUpdate.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/HyperSpeedLookAt.h"
#include "gameplay/cameras/MapCameraController.h"
#include "gameplay/cameras/PlayerCameraController.h"
#include "gameplay/cameras/PlayerTargetGroupController.h"
#include "gameplay/cameras/ViewMapController.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackData.h"

#include <vector>

namespace game::prefabs {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::VirtualCamera;

/// The map rig's views, in child order.
constexpr const char* kMapViews[] = {"ViewMap", "Win"};
// PlayerRig writes one camera list for each mode named here, so a mode left out gets no entry in
// modeCameras.
constexpr GameMode kModes[] = {GameMode::Time, GameMode::Destroy, GameMode::Trial,
                               GameMode::Jump, GameMode::Pvp,     GameMode::Free};

/// How one player view sits behind its follow target (metres, in the target's axes unless world).
struct ViewSetup {
    // Serves as the animator state, the child object's name and the key PlayerRig looks the camera
    // up by, so a rename has to be made in all these places.
    const char* name;
    engine::CameraBody body;
    // Decides how the offset turns with the car: LockToTarget follows pitch and roll as well,
    // LockToTargetWithWorldUp keeps the horizon level, and WorldSpace ignores the car's heading.
    engine::BindingMode binding;
    Vector3 offset;
    /// Seconds of positional lag.
    float damping;
};

// Shared by "3rd", "3rdFree" and the controller's followOffset, so a change between the running
// views keeps the same distance: 5.5 m behind and 2.2 m up.
constexpr Vector3 kRunOffset{0, 2.2f, -5.5f};
constexpr ViewSetup kPlayerViewSetups[] = {
    {"1st", engine::CameraBody::Transposer, engine::BindingMode::LockToTarget, {0, 0.9f, 0.4f}, 0},
    {"3rd", engine::CameraBody::Transposer, engine::BindingMode::LockToTargetWithWorldUp, kRunOffset, 0.3f},
    {"3rdFree", engine::CameraBody::OrbitalTransposer, engine::BindingMode::LockToTargetWithWorldUp, kRunOffset, 0.3f},
    {"3rdClimp", engine::CameraBody::Transposer, engine::BindingMode::LockToTarget, {0, 2.6f, -6.0f}, 0.2f},
    {"Fly", engine::CameraBody::Transposer, engine::BindingMode::WorldSpace, {0, 5.0f, -10.0f}, 0.5f},
    {"Booster", engine::CameraBody::Transposer, engine::BindingMode::LockToTargetWithWorldUp, {0, 1.6f, -4.2f}, 0.15f},
    {"Slomotion",
     engine::CameraBody::Transposer,
     engine::BindingMode::LockToTargetWithWorldUp,
     {3.5f, 1.2f, 1.5f},
     0.2f},
    {"Die", engine::CameraBody::TrackedDolly, engine::BindingMode::WorldSpace, {}, 0},
};
/// The death camera's path around the car (metres from the path's origin, which moves to the car).
const std::vector<Vector3> kDiePath{{-6, 3, -4}, {-4, 4, 3}, {2, 5, 6}, {6, 6, 1}};
/// Seconds the brain blends between views.
constexpr float kBlendSeconds = 0.6f;

/// Fly-over stops: where along the path (fraction of its length), how far to
/// the side, up and back the camera stands, and how long it holds (seconds).
struct FlyStop {
    float along;
    Vector3 stand;
    float seconds;
};
// Negative values put the camera to the left or behind. On a 1000 m path the stops lie at 200, 500
// and 800 m; the first two stand behind their point, the third 10 m ahead of it, and the sides
// alternate right, left, right.
constexpr FlyStop kViewMapStops[] = {
    {0.2f, {22, 12, -12}, 1.5f}, {0.5f, {-24, 16, -8}, 1.5f}, {0.8f, {20, 10, 10}, 1.5f}};
/// The countdown's shot of the grid: beside and ahead of the first slot.
constexpr Vector3 kViewCarStand{4.5f, 2.2f, 7.5f};
constexpr float kViewCarSeconds = 3.0f;
/// Metres the fly-over's aim point drifts along the road while a stop holds.
constexpr float kAimDrift = 12.0f;

// Puts the camera and its animator on one object and links them. The animator is handed back
// through the reference parameter because View needs it to add states.
engine::StateDrivenCamera* StateRig(const char* name, Transform* parent, engine::Animator*& animator) {
    auto* rig = GameObject::Create(name, parent);
    auto* driven = rig->AddComponent<engine::StateDrivenCamera>();
    animator = rig->AddComponent<engine::Animator>();
    driven->animatedTarget = animator;
    return driven;
}

// Keeps three things in step under one name: the animator state, the child camera and the
// instruction that maps one to the other. A state added without its instruction would have no
// camera of its own.
VirtualCamera* View(engine::StateDrivenCamera& rig, engine::Animator& animator, const std::string& state) {
    animator.AddState(state);
    auto* camera = GameObject::Create(state, rig.transform())->AddComponent<VirtualCamera>();
    rig.instructions.push_back({state, camera});
    return camera;
}

// The group starts with three slots that have no target yet, and the two track points are children
// of the group's own object. The caller gets the controller, which holds the group, rather than
// the group itself.
PlayerTargetGroupController* TargetGroupFor(Transform* parent) {
    auto* holder = GameObject::Create("TargetGroup", parent);
    auto* group = holder->AddComponent<engine::TargetGroup>();
    group->targets = {{nullptr, 1, 1}, {nullptr, 0, 1}, {nullptr, 0, 1}};
    auto* controller = holder->AddComponent<PlayerTargetGroupController>();
    controller->targetGroup = group;
    controller->trackPoints = {{GameObject::Create("TrackPoint1", holder->transform())->transform(), 1.0f, 90.0f},
                               {GameObject::Create("TrackPoint2", holder->transform())->transform(), 0.6f, 90.0f}};
    return controller;
}

// Creates the rig, the death path and the target group as siblings under `parent`. `update` must
// already have its brain, because the controller drives the main camera through it.
PlayerCameraController* PlayerRig(Transform* parent, CameraUpdate* update) {
    engine::Animator* animator = nullptr;
    engine::StateDrivenCamera* rig = StateRig("PlayerCamera", parent, animator);
    auto* player = rig->gameObject()->AddComponent<PlayerCameraController>();
    player->id = GameplayCameraManager::kPlayerCameraId;
    player->animator = animator;
    player->drivenCamera = rig;
    player->manualCameraUpdate = update;
    player->groundLayer = engine::PhysicsLayers::GetMask({"Default", "Road"});
    player->followOffset = kRunOffset;
    // The running view is the state the rig starts in.
    animator->AddState(player->run3rdfree);
    std::vector<engine::Ref<engine::VirtualCameraBase>> all;
    // The order of the table is the order in which states and child objects are created. Were the
    // running state not added above, "1st" would be the first state the animator received.
    for (const ViewSetup& setup : kPlayerViewSetups) {
        VirtualCamera* camera = View(*rig, *animator, setup.name);
        camera->body = setup.body;
        camera->bindingMode = setup.binding;
        camera->followOffset = setup.offset;
        camera->bodyDamping = setup.damping;
        all.emplace_back(camera);
    }
    // Finds a camera by the child name View gave it. The result is used without a check, so the
    // name must be one from kPlayerViewSetups.
    const auto view = [rig](const char* name) {
        return rig->transform()->Find(name)->gameObject()->GetComponent<VirtualCamera>();
    };
    player->run3rdOrbital = view("3rdFree");
    player->RunCameras = {view("3rd"), view("3rdFree")};
    player->flyCamera = view("Fly");
    VirtualCamera* die = view("Die");
    // The dolly only settles where the death camera stands; the hard look-at keeps it turned to
    // its target as it moves along the path.
    die->aim = engine::CameraAim::HardLookAt;
    // The path hangs beside the rig, not under it, so it can be moved to the car without moving
    // the other views.
    auto* path = GameObject::Create("DiePath", parent)->AddComponent<engine::DollyPath>();
    path->waypoints = kDiePath;
    die->path = path;
    player->dieCamera = die;
    player->dieCamPath = path;
    // All modes get the same eight cameras, as references to the same objects, so tuning a view
    // changes it in every mode.
    for (const GameMode mode : kModes) player->modeCameras.push_back({mode, all});
    player->targetGroup = TargetGroupFor(parent);
    return player;
}

/// Where a fly-over stop stands: `stand` to the right, up and back from the route point.
engine::TrackPose StandBeside(const RoutePoint& at, Vector3 stand) {
    // A route point without a direction falls back to world forward; otherwise both the side and
    // the depth offset would vanish.
    const Vector3 forward = at.direction.sqrMagnitude() > 0 ? at.direction : Vector3::forward();
    const Vector3 right = Vector3::Cross(Vector3::up(), forward).normalized();
    // For a point at (0, 0, 100) heading along +z, the stand {22, 12, -12} gives (22, 12, 88):
    // right, above and 12 m short of the point. The rotation then looks from there back at the
    // point.
    const Vector3 position = at.position + right * stand.x + Vector3::up() * stand.y + forward * stand.z;
    return {position, engine::Quaternion::LookRotation(at.position - position).eulerAngles()};
}

void AddStop(ViewMapController& view, const engine::TrackPose& stand, Vector3 aim, Vector3 drift, float seconds) {
    // Read before the new point is pushed, so the first stop becomes Stand0 and Aim0 and the
    // numbers match the positions in `points`.
    const std::string index = std::to_string(view.points.size());
    Transform* standAt = GameObject::Create("Stand" + index, view.transform())->transform();
    standAt->SetPositionAndRotation(stand.position, engine::Quaternion::Euler(stand.rotation));
    auto* track = GameObject::Create("Aim" + index, view.transform())->AddComponent<engine::TweenAnimation>();
    track->transform()->SetPosition(aim);
    // The tween waits to be started, so the aim point does not drift away before its stop is
    // shown.
    track->autoPlay = false;
    // A relative end value makes `drift` a displacement from the aim point, not a place in the
    // level. With a unit direction the fly-over's aim moves 12 m in 1.5 s, a steady 8 m/s, and the
    // equal duration makes it last for the whole hold.
    track->isRelative = true;
    track->endValue = drift;
    track->duration = seconds;
    track->ease = engine::Ease::Linear;
    view.points.push_back({standAt, track, 0, seconds});
}

// Compares the view's id, not its object's name, so a level's own fly-over counts whatever its
// object is called.
bool HasView(const GameObject& level, const std::string& id) {
    for (const ViewMapController* view : level.GetComponentsInChildren<ViewMapController>(true))
        if (view->id == id) return true;
    return false;
}

ViewMapController* NewView(const std::string& id, Transform* parent) {
    auto* view = GameObject::Create(id, parent)->AddComponent<ViewMapController>();
    view->id = id;
    return view;
}

void AddViewMap(WayPointContainer& path, Transform* parent) {
    ViewMapController* view = NewView("viewmap", parent);
    for (const FlyStop& stop : kViewMapStops) {
        // The fraction is scaled by the path's length, so the caller makes sure the length is
        // above zero; otherwise the three stops would fall on one point.
        const RoutePoint at = path.GetRoutePoint(path.length * stop.along);
        AddStop(*view, StandBeside(at, stop.stand), at.position, at.direction * kAimDrift, stop.seconds);
    }
}

void AddViewCar(const LevelMap& map, WayPointContainer* path, Transform* parent) {
    RoutePoint grid;
    // The first start slot is preferred, and the start of the path stands in when the slot list is
    // empty or its first entry is null. With neither, the function leaves before NewView, so no
    // view without stops is created.
    if (!map.startPositions.empty() && map.startPositions.front()) {
        const Transform* slot = map.startPositions.front().get();
        grid.position = slot->position();
        grid.direction = slot->forward();
    } else if (path) {
        grid = path->GetRoutePoint(0);
    } else {
        return;
    }
    ViewMapController* view = NewView("viewcar", parent);
    // The aim point is 0.8 m above the slot and has no drift, so this shot holds still for its
    // three seconds.
    AddStop(*view, StandBeside(grid, kViewCarStand), grid.position + Vector3::up() * 0.8f, Vector3::zero(),
            kViewCarSeconds);
}

/// The finish: the path's start on a loop, its end otherwise, a metre up.
Transform* WinViewPointOf(GameObject& level, WayPointContainer* path) {
    // A point placed in the level wins and is left untouched. Without a path the new point stays
    // where it was created.
    if (Transform* own = level.transform()->Find("WinViewPoint")) return own;
    auto* point = GameObject::Create("WinViewPoint", level.transform())->transform();
    if (path) point->SetPosition(path->GetRoutePoint(path->isLoopPath ? 0 : path->length).position + Vector3::up());
    return point;
}

} // namespace

GameplayCameraManager* BuildRaceCameras(Transform* parent) {
    // Opened before the first object and closed on return, so all creation and wiring below falls
    // within its lifetime; objects added here should stay inside it.
    engine::ActivationScope scope;
    auto* main = GameObject::Create("Main Camera", parent);
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    auto* brain = main->AddComponent<engine::CameraBrain>();
    // The brain does not update by itself. The player rig calls CameraUpdate, which holds the
    // brain, so the picture is worked out after the rig has moved its views. Both must exist
    // before PlayerRig is called with `update`.
    brain->updateMethod = engine::CameraBrain::UpdateMethod::ManualUpdate;
    brain->blendTime = kBlendSeconds;
    auto* update = main->AddComponent<CameraUpdate>();
    update->brain = brain;
    auto* manager = GameObject::Create("GameplayCameraManager", parent)->AddComponent<GameplayCameraManager>();
    PlayerRig(manager->transform(), update);
    return manager;
}

MapCameraController* AddMapCameras(GameObject& level) {
    auto* map = level.GetComponent<LevelMap>();
    WayPointContainer* path = map ? map->waypoints.get() : nullptr;
    auto* holder = GameObject::Create("CameraViews", level.transform());
    // The level's own views come first: a fly-over is generated only when no view has its id,
    // which also prevents duplicates. Without a LevelMap there is no path either, so neither is
    // made, but the rig below still is.
    if (path && path->length > 0 && !HasView(level, "viewmap")) AddViewMap(*path, holder->transform());
    if (map && !HasView(level, "viewcar")) AddViewCar(*map, path, holder->transform());

    engine::Animator* animator = nullptr;
    engine::StateDrivenCamera* rig = StateRig("MapCamera", level.transform(), animator);
    auto* camera = rig->gameObject()->AddComponent<MapCameraController>();
    camera->id = GameplayCameraManager::kMapCameraId;
    camera->animator = animator;
    camera->drivenCamera = rig;
    camera->WinViewPoint = WinViewPointOf(level, path);
    // "ViewMap" names the camera and its state, while "viewmap" is the id of a fly-over. This one
    // camera is locked to its follow target and look-at target, which are not set here.
    VirtualCamera* viewMap = View(*rig, *animator, kMapViews[0]);
    viewMap->body = engine::CameraBody::HardLockToTarget;
    viewMap->aim = engine::CameraAim::HardLookAt;
    camera->viewMapCamera = viewMap;
    // The win view stays where it was put (the player's last view) and turns to the finish.
    VirtualCamera* win = View(*rig, *animator, kMapViews[1]);
    win->body = engine::CameraBody::DoNothing;
    win->aim = engine::CameraAim::HardLookAt;
    win->aimDamping = 0.5f;
    return camera;
}

void AddCameraMounts(GameObject& car, AutoPilot& driver) {
    auto* hubObject = GameObject::Create("CameraHub", car.transform());
    auto* hub = hubObject->AddComponent<CameraHub>();
    auto* tps = GameObject::Create("TPS", hubObject->transform())->transform();
    tps->SetLocalPosition({0, 1.2f, 0});
    auto* fps = GameObject::Create("FPS", hubObject->transform())->transform();
    fps->SetLocalPosition({0, 1.1f, 0.3f});
    hub->datas = {{tps, CameraHubType::TPS}, {fps, CameraHubType::FPS}};
    // The driver reaches the mounts through the hub. Both are children of the car, so their
    // offsets turn and tilt with it.
    driver.cameraHub = hub;

    auto* lines = GameObject::Create("HyperSpeed", car.transform());
    lines->transform()->SetLocalPosition({0, 1.0f, 3.0f});
    auto* particle = lines->AddComponent<engine::ParticleSystem>();
    particle->loop = true;
    particle->startLifetime = 0.4f;
    // The negative speed sends particles against the emitter's forward direction, 10 m in their
    // 0.4 s life. Six of them every 0.1 s makes 60 a second, with about 24 alive at a time.
    particle->startSpeed = -25.0f;
    particle->startSize = 0.05f;
    particle->bursts = {{0.0f, 6}};
    particle->duration = 0.1f;
    auto* aim = GameObject::Create("HyperSpeedAim", car.transform())->transform();
    // Lies at the emitter's height and 27 m ahead of it, so the constraint's first source points
    // the emitter straight along the car.
    aim->SetLocalPosition({0, 1.0f, 30.0f});
    auto* constraint = lines->AddComponent<engine::LookAtConstraint>();
    constraint->AddSource({aim, 1.0f});
    auto* speedLines = lines->AddComponent<HyperSpeedLookAt>();
    speedLines->playerController = &driver;
    speedLines->particle = particle;
    speedLines->lookAtConstraint = constraint;
}

} // namespace game::prefabs
