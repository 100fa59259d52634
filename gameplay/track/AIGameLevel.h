#pragma once
// The process-wide AI difficulty table: which strength classes the bots of a
// race get for the player's level point, with their nitro and stat factors.
// The component survives scene loads; the last one created is `instance`.
#include "data/stages/StageDatas.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

#include <vector>

namespace game {

class AIGameLevel final : public engine::Component {
    ENGINE_COMPONENT(AIGameLevel)

public:
    AIGameLevel();

    engine::AnimationCurve realTimeCurve;
    float _scaleUp = 0.15f;
    float _scaleDown = 1;
    float _levelPointMin = 0;
    float _levelPointMax = 1.5f;
    AILevelData levelHigh;
    AILevelData levelMedium;
    AILevelData levelLow;

    static AIGameLevel* instance();

    // The instance's values (the defaults without one; writes need one).
    static float scaleUp();
    static void SetScaleUp(float value);
    static float scaleDown();
    static void SetScaleDown(float value);
    static float levelPointMin();
    static void SetLevelPointMin(float value);
    static float levelPointMax();
    static void SetLevelPointMax(float value);

    /// `take` strength classes for a player of level point `playerLevelPoint`,
    /// strongest first; empty without an instance.
    static std::vector<AILevelData> GetAIList(float playerLevelPoint, int take);
    static float GetBosterRate(float levelPoint);
    static float GetScaleValue(float levelPoint);
    /// The real-time curve at `process`, clamped; 1 without an instance.
    static float GetScaleValueRealTime(float process, float minValue, float maxValue);
    /// The point rates of the high, medium and low classes, in that order.
    static void SetAILevel(const std::vector<float>& rates);

    void Awake() override;
};

} // namespace game
