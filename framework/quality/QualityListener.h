#pragma once
// Scene switches that follow the graphics quality level: objects (and actions)
// that only run above a level, and the three variants of the main light.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"
#include "framework/quality/Quality.h"

#include <vector>

namespace Base {

/// Subscribes to the level while it exists and applies the current one each
/// time it is enabled.
class QualityFollower : public engine::Component {
public:
    virtual void OnQualityChanged(Quality level) = 0;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscription qualitySubscription_;
};

class QualityListener : public QualityFollower {
    ENGINE_COMPONENT(QualityListener)

public:
    /// The level that must be exceeded.
    Quality onlyActiveThan = Quality::Unknown;
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    engine::ActionList action;

    /// Each object is on exactly when the level exceeds onlyActiveThan; then
    /// the actions run when it does.
    void OnQualityChanged(Quality level) override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

class QualityListenerForLight : public QualityFollower {
    ENGINE_COMPONENT(QualityListenerForLight)

public:
    engine::Ref<engine::GameObject> directionalLightSoft;
    engine::Ref<engine::GameObject> directionalLightHard;
    engine::Ref<engine::GameObject> directionalLightNone;

    /// Soft shadows at Ultra, hard shadows at High, no shadows below.
    void OnQualityChanged(Quality level) override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace Base
