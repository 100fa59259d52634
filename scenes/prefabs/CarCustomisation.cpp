/*
 * Finds the parts of a finished car by object name and hands them to the listeners that apply the
 * garage's wheels, paint and glass. It relies on the hierarchy BuildCar makes, with the wheels and
 * "Body" under the car and "Glass" under "Body".
 */
#include "scenes/prefabs/CarCustomisation.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefabs.h"
#include "ui/garage/CustomisationListeners.h"

#include <string>

namespace game {

namespace {

// Looks at direct children only, which is why "Glass" is searched for in the body.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

/// A wheel model: a hub under the wheel position, in the wheel's own colour.
engine::GameObject* BuildWheel(const std::string& name) {
    const auto slash = name.find_last_of('/');
    auto* wheel = engine::GameObject::Create(slash == std::string::npos ? name : name.substr(slash + 1));
    auto* renderer = wheel->AddComponent<engine::MeshRenderer>();
    // Each wheel gets a material of its own, so recolouring one leaves the others alone.
    renderer->sharedMaterial = std::make_shared<engine::Material>();
    renderer->sharedMaterial->name = name;
    renderer->sharedMaterial->color = {0.15f, 0.15f, 0.17f, 1.0f};
    return wheel;
}

} // namespace

void AddCustomisationListeners(engine::GameObject* car) {
    if (!car) return;
    auto* wheels = car->AddComponent<WheelDatasListener>();
    for (const char* position : {"FL", "FR", "RL", "RR"}) {
        if (engine::GameObject* mount = ChildNamed(*car, position))
            wheels->wheelPosList.emplace_back(mount->transform());
    }
    engine::GameObject* body = ChildNamed(*car, "Body");
    // Without a body the car keeps just its wheel listener. A missing "Glass" still leaves a glass
    // listener, with an empty list.
    if (!body) return;
    auto* paint = car->AddComponent<PaintDatasListener>();
    if (auto* renderer = body->GetComponent<engine::Renderer>()) paint->renderers.emplace_back(renderer);
    auto* glass = car->AddComponent<GlassDatasListener>();
    if (engine::GameObject* windows = ChildNamed(*body, "Glass")) {
        if (auto* renderer = windows->GetComponent<engine::Renderer>()) glass->renderList.emplace_back(renderer);
    }
}

void RegisterWheelPrefabs() { engine::Prefabs::RegisterPrefix("Wheels/", BuildWheel); }

} // namespace game
