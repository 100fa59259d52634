/*
 * Builds a small scene of linked cameras that tests can switch between without loading a map. Make
 * creates the objects inside one activation scope and calls MakeRig for each rig, then hands the
 * rig's animator and driven camera to its controller. The order of the state names matters,
 * because cameras are later picked out by their index. The pointers handed back do not own
 * anything; they are valid only while the scene objects live.
 */
#pragma once
// The race's two camera rigs for tests: a main camera with its brain, the map
// rig (id 0) and the player rig (id 1), each a state-driven camera with an
// animator, and the scene's camera manager.
#include "engine/camera/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/MapCameraController.h"
#include "gameplay/cameras/PlayerCameraController.h"

#include <string>
#include <vector>

namespace testing_support {

struct CameraRigs {
    game::GameplayCameraManager* manager = nullptr;
    engine::CameraBrain* brain = nullptr;
    game::MapCameraController* map = nullptr;
    game::PlayerCameraController* player = nullptr;
    engine::VirtualCamera* viewMapCamera = nullptr;
    engine::VirtualCamera* orbital = nullptr;

    // Gives each state name both an animator state and a child camera of the same name. The
    // animator is handed back through the reference because the rig's controller needs the same
    // one as the driven camera.
    static engine::StateDrivenCamera* MakeRig(const std::string& name, const std::vector<std::string>& states,
                                              engine::Animator*& animator) {
        auto* rig = engine::GameObject::Create(name);
        auto* driven = rig->AddComponent<engine::StateDrivenCamera>();
        animator = rig->AddComponent<engine::Animator>();
        driven->animatedTarget = animator;
        for (const std::string& state : states) {
            animator->AddState(state);
            auto* child = engine::GameObject::Create(state, rig->transform())->AddComponent<engine::VirtualCamera>();
            // Keeps the order of the names, so index i here is states[i].
            driven->instructions.push_back({state, child});
        }
        return driven;
    }

    static CameraRigs Make() {
        CameraRigs rigs;
        // Open until Make returns. Ids, animators and cameras are assigned after AddComponent, and
        // the scope covers those assignments too.
        engine::ActivationScope scope;
        auto* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
        rigs.brain = main->AddComponent<engine::CameraBrain>();
        // The brain waits for an explicit update instead of following the frame.
        rigs.brain->updateMethod = engine::CameraBrain::UpdateMethod::ManualUpdate;
        rigs.manager = engine::GameObject::Create("CameraManager")->AddComponent<game::GameplayCameraManager>();

        engine::Animator* mapAnimator = nullptr;
        engine::StateDrivenCamera* mapRig = MakeRig("MapCamera", {"Idle", "ViewMap", "Win"}, mapAnimator);
        rigs.map = mapRig->gameObject()->AddComponent<game::MapCameraController>();
        rigs.map->id = 0;
        rigs.map->animator = mapAnimator;
        rigs.map->drivenCamera = mapRig;
        // Index 1 is "ViewMap". The cast holds because MakeRig puts nothing but VirtualCamera
        // components into the instructions.
        rigs.viewMapCamera = static_cast<engine::VirtualCamera*>(mapRig->instructions[1].camera.get());
        rigs.viewMapCamera->body = engine::CameraBody::HardLockToTarget;
        rigs.map->viewMapCamera = rigs.viewMapCamera;

        engine::Animator* playerAnimator = nullptr;
        engine::StateDrivenCamera* playerRig =
            MakeRig("PlayerCamera", {"3rdFree", "1st", "3rd", "3rdClimp", "Fly", "Booster", "Slomotion", "Die"},
                    playerAnimator);
        rigs.player = playerRig->gameObject()->AddComponent<game::PlayerCameraController>();
        rigs.player->id = 1;
        rigs.player->animator = playerAnimator;
        rigs.player->drivenCamera = playerRig;
        // Index 0 is "3rdFree", so that name must stay first in the list above. "Die" must stay
        // last, since the death camera is fetched from the back.
        rigs.orbital = static_cast<engine::VirtualCamera*>(playerRig->instructions[0].camera.get());
        rigs.orbital->body = engine::CameraBody::OrbitalTransposer;
        rigs.player->run3rdOrbital = rigs.orbital;
        rigs.player->RunCameras = {rigs.orbital};
        return rigs;
    }
};

} // namespace testing_support
