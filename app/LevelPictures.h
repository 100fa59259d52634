#pragma once
// racer --pictures DIR: when a level ends (completed or lost), the capture
// tool saves a picture of the main camera into DIR, "level-01.png" for the
// first level played and so on.
#include "framework/core/GameStateManager.h"

#include <filesystem>

namespace racer {

class LevelPictures {
public:
    explicit LevelPictures(std::filesystem::path folder);
    LevelPictures(const LevelPictures&) = delete;
    LevelPictures& operator=(const LevelPictures&) = delete;

    int saved() const { return saved_; }

private:
    void OnStateChanged(Base::GameState current);

    std::filesystem::path folder_;
    engine::Subscription stateChanged_;
    int ended_ = 0;
    int saved_ = 0;
};

} // namespace racer
