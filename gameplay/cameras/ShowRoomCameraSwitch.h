#pragma once
// Switches the showroom's viewpoint when a garage panel opens (or, with
// `triggerAtDisable`, when it closes) and raises `extentEvent` with true on
// the opening switch and false on the closing one.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <string>

namespace game {

class ShowRoomCameraSwitch final : public engine::Component {
    ENGINE_COMPONENT(ShowRoomCameraSwitch)

public:
    std::string stateName;
    bool triggerAtDisable = false;
    engine::Event<bool> extentEvent;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
