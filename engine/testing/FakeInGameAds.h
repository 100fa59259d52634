#pragma once
// A recording in-game ad service for tests.
#include "engine/base/Object.h"
#include "engine/camera/Camera.h"
#include "engine/sdk/InGameAds.h"

#include <optional>
#include <vector>

namespace engine {

class FakeInGameAds : public InGameAdService {
public:
    /// Every camera set, in order (empty handles for null ones).
    std::vector<Ref<Camera>> cameras;
    std::vector<InGameAdUser> initializations;

    void SetMainCamera(Camera* camera) override { cameras.emplace_back(camera); }
    void Initialize(const InGameAdUser& user) override { initializations.push_back(user); }
};

} // namespace engine
