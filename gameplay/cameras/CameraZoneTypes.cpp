/*
 * Makes camera zones available to map data by registering the component type with its setting and
 * tying operation names to methods of CameraTriggerComponent. Each adapter that uses its argument
 * takes out the one type it needs and falls back to null, 0 or false for another type, so a
 * mismatched binding still calls the method.
 */
#include "gameplay/cameras/CameraZoneTypes.h"

#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "gameplay/cameras/CameraTriggerComponent.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/TrackObjectTypes.h"

namespace game {
namespace {

using CarOperation = void (CameraTriggerComponent::*)(PlayerControllerBase*);

// Gives null for an argument that is not an object, for an empty reference and for an object
// without a PlayerControllerBase. The operations registered through RegisterCarOperation all
// accept null and then do nothing.
PlayerControllerBase* CarOf(const engine::ActionArgument& argument) {
    const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&argument);
    return object && *object ? (*object)->GetComponent<PlayerControllerBase>() : nullptr;
}

// The member pointer is captured by value because the handler runs after this function has
// returned.
void RegisterCarOperation(const char* name, CarOperation operation) {
    engine::ActionRegistry::Register<CameraTriggerComponent>(
        name,
        [operation](CameraTriggerComponent& zone, const engine::ActionArgument& a) { (zone.*operation)(CarOf(a)); });
}

} // namespace

void RegisterCameraZoneObjectTypes() {
    TrackObjectTypes::Register("CameraTriggerComponent", ComponentType<CameraTriggerComponent>(
                                                             [](TrackObjectSettings& s, CameraTriggerComponent& zone) {
                                                                 s.Read("triggerName", zone.triggerName);
                                                             }));
    RegisterCarOperation("SetPlayerCameraTrigger", &CameraTriggerComponent::SetPlayerCameraTrigger);
    RegisterCarOperation("Camera1st", &CameraTriggerComponent::Camera1st);
    RegisterCarOperation("Camera3rd", &CameraTriggerComponent::Camera3rd);
    RegisterCarOperation("CameraFly", &CameraTriggerComponent::CameraFly);
    RegisterCarOperation("CameraSlowMotion", &CameraTriggerComponent::CameraSlowMotion);
    RegisterCarOperation("CameraClimp", &CameraTriggerComponent::CameraClimp);
    // Registered as void because the method takes no car: it switches the view whoever set off the
    // event.
    engine::ActionRegistry::RegisterVoid<CameraTriggerComponent>(
        "SetPlayerCameraTriggerNonPlayer", &CameraTriggerComponent::SetPlayerCameraTriggerNonPlayer);
    engine::ActionRegistry::RegisterVoid<CameraTriggerComponent>("SetMapCameraTrigger",
                                                                 &CameraTriggerComponent::SetMapCameraTrigger);
    engine::ActionRegistry::RegisterVoid<CameraTriggerComponent>("CameraWin", &CameraTriggerComponent::CameraWin);
    engine::ActionRegistry::Register<CameraTriggerComponent>(
        "CameraDie", [](CameraTriggerComponent& zone, const engine::ActionArgument& a) {
            // std::get_if does not convert, so a duration held as anything but a float counts as 0
            // seconds.
            const float* seconds = std::get_if<float>(&a);
            zone.CameraDie(seconds ? *seconds : 0.0f);
        });
    engine::ActionRegistry::Register<CameraTriggerComponent>(
        "SetAllowSlowMotion", [](CameraTriggerComponent& zone, const engine::ActionArgument& a) {
            const bool* allow = std::get_if<bool>(&a);
            // Only a bool that is true allows slow motion; an argument of another type turns it
            // off.
            zone.SetAllowSlowMotion(allow && *allow);
        });
}

} // namespace game
