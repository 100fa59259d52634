#pragma once
// Hooks for the platform's app-tracking consent and for builds under store
// review. This build asks nothing of the player and stores nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace game {

class ATTHelper {
public:
    /// The consent check the start-up waits on: ends one frame after it begins.
    static engine::Routine DOCheckATT();
};

/// Switches scene objects by the review flag when enabled: `hideObjects` are
/// active outside review, `showObjects` only under review. Missing entries are skipped.
class InReviewHelper : public engine::Component {
    ENGINE_COMPONENT(InReviewHelper)

public:
    std::vector<engine::Ref<engine::GameObject>> hideObjects;
    std::vector<engine::Ref<engine::GameObject>> showObjects;

    void OnEnable() override;
};

} // namespace game
