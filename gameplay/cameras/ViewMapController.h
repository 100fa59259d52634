#pragma once
// One scripted fly-over: camera stops placed in the level, played in order on
// the map rig's hard-lock camera. Registered with the map rig under its id
// while enabled. Times in seconds of scaled game time.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenAnimation.h"

#include <string>
#include <vector>

namespace game {

class ViewMapController final : public engine::Component {
    ENGINE_COMPONENT(ViewMapController)

public:
    struct ViewMapPoint {
        /// Where the camera stands.
        engine::Ref<engine::Transform> cameraPosition;
        /// The animation whose object the camera looks at.
        engine::Ref<engine::TweenAnimation> trackPoint;
        float delayBefore = 0;
        float delayAfter = 0;
    };

    std::string id = "viewmap";
    std::vector<ViewMapPoint> points;

    /// The camera of the running or last view.
    engine::VirtualCamera* viewMapCamera() const { return viewMapCamera_.get(); }

    engine::Routine IEStartView(engine::Ref<engine::VirtualCamera> camera);
    /// Drops the camera's targets; a running fly-over ends at its next stop
    /// or wait, with the camera's damping given back.
    void Complete();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// Gives the camera its damping back once the running fly-over ends.
    void EndRun();

    engine::Ref<engine::VirtualCamera> viewMapCamera_;
    /// Counts fly-overs started and ended: a run whose number is passed stops.
    unsigned runs_ = 0;
    bool running_ = false;
    float damping_ = 0;
};

} // namespace game
