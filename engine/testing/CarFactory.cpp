#include "engine/testing/CarFactory.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/RaycastVehicleController.h"

namespace engine {

GameObject* CreateCar(const std::string& name, Vector3 position, Quaternion rotation, float massKg) {
    auto* car = GameObject::Create(name);
    car->SetLayer(PhysicsLayers::Player);
    car->transform()->SetPositionAndRotation(position, rotation);
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(massKg);
    body->SetCenterOfMass({0, 0.2f, 0});
    body->SetAngularDrag(0.5f);
    auto* chassis = GameObject::Create("Body", car->transform());
    chassis->SetLayer(PhysicsLayers::Player);
    auto* box = chassis->AddComponent<BoxCollider>();
    box->SetSize({1.8f, 0.8f, 4.2f});
    box->SetCenter({0, 0.5f, 0});
    box->SetMaterial({0.3f, 0.0f});
    car->AddComponent<RaycastVehicleController>();
    return car;
}

} // namespace engine
