/*
 * Listens for game state changes and, on an end state, builds a throwaway object with the capture
 * component to save one numbered picture of the main camera.
 */
#include "app/LevelPictures.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "framework/screen/CameraTakeScreenShot.h"

#include <cstdio>

namespace racer {

LevelPictures::LevelPictures(std::filesystem::path folder) : folder_(std::move(folder)) {
    // The callback holds this object's address, so the object must stay in place; the header
    // deletes copying for that reason.
    stateChanged_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState, const std::any&) { OnStateChanged(current); });
}

void LevelPictures::OnStateChanged(Base::GameState current) {
    if (current != Base::GameState::Complete && current != Base::GameState::GameOver) return;
    // Counted before the capture and whatever its result, so a failed save leaves a gap in the
    // numbers, not a shift. The seventh gives level-07.png, the hundredth level-100.png.
    ++ended_;
    engine::GameObject* holder = engine::GameObject::Create("LevelPicture");
    auto* tool = holder->AddComponent<Base::CameraTakeScreenShot>();
    tool->cameraMain = engine::Camera::main();
    tool->UpScale = 1;
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.png", ended_);
    if (!tool->SaveScreenshotTo(folder_, name).empty()) ++saved_;
    engine::Destroy(holder);
}

} // namespace racer
