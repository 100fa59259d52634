/*
 * Registers the traffic car and two of its components under their type names, each with a function
 * that copies settings from the object's data onto the new component.
 */
#include "gameplay/traffic/TrafficObjectTypes.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "gameplay/track/TrackObjectTypes.h"
#include "gameplay/traffic/AICityCar.h"
#include "gameplay/traffic/CityCarBodyColorSetter.h"

namespace game {

namespace {

// The agent is reached through getters and setters, so values pass through locals. Each starts at
// the agent's current value, so one that Read leaves untouched is written back unchanged.
void ReadAgent(TrackObjectSettings& s, engine::NavMeshAgent& agent) {
    float speed = agent.speed(), acceleration = agent.acceleration(), turn = agent.angularSpeed();
    float radius = agent.radius(), stopping = agent.stoppingDistance();
    s.Read("speed", speed);
    s.Read("acceleration", acceleration);
    s.Read("angularSpeed", turn);
    s.Read("radius", radius);
    s.Read("stoppingDistance", stopping);
    agent.SetSpeed(speed);
    agent.SetAcceleration(acceleration);
    agent.SetAngularSpeed(turn);
    agent.SetRadius(radius);
    agent.SetStoppingDistance(stopping);
}

void ReadColorSetter(TrackObjectSettings& s, CityCarBodyColorSetter& setter) {
    s.Read("colorName", setter.colorName);
    s.Read("textureName", setter.textureName);
    // Only a reference to the renderer is stored; its material is fetched in the setter's Start,
    // after a copied car's references have been remapped. Without a "Visual" child or a
    // MeshRenderer on it, no renderer is added.
    if (engine::Transform* visual = s.object().transform()->Find("Visual")) {
        if (auto* renderer = visual->gameObject()->GetComponent<engine::MeshRenderer>())
            setter.renderers.emplace_back(renderer);
    }
}

} // namespace

void RegisterTrafficObjectTypes() {
    TrackObjectTypes::Register(
        "AICityCar",
        ComponentType<AICityCar>([](TrackObjectSettings& s, AICityCar& car) { s.Read("resetTime", car.resetTime); },
                                 "Traffic"));
    TrackObjectTypes::Register("NavMeshAgent", ComponentType<engine::NavMeshAgent>(ReadAgent));
    TrackObjectTypes::Register("CityCarBodyColorSetter", ComponentType<CityCarBodyColorSetter>(ReadColorSetter));
}

} // namespace game
