#include "engine/testing/CarFactory.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/vehicle/RaycastVehicleController.h"

#include <map>

namespace engine {
namespace {

constexpr Vector3 kChassisSize{1.8f, 0.8f, 4.2f};
constexpr Vector3 kChassisCenter{0, 0.5f, 0};
constexpr int kBodySubdivisions = 4;
constexpr float kWheelWidth = 0.3f;
constexpr Color kTyreColor{0.08f, 0.08f, 0.09f, 1.0f};
const char* const kWheelObjects[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

/// One body mesh for every car, drawn in one batch; a dent writes the
/// filter's own copy (MeshFilter::mesh), never this one.
const MeshPtr& SharedBody() {
    static const MeshPtr body = PrimitiveMesh::Box(kChassisSize, kBodySubdivisions, kChassisCenter);
    return body;
}

/// One tyre mesh for each wheel radius in use.
MeshPtr SharedTyre(float radius) {
    static std::map<float, MeshPtr> tyres;
    MeshPtr& tyre = tyres[radius];
    if (!tyre) tyre = PrimitiveMesh::Cylinder(radius, kWheelWidth, 16);
    return tyre;
}

void Show(GameObject* object, MeshPtr mesh, Color color) {
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = std::make_shared<Material>();
    renderer->sharedMaterial->color = color;
}

/// A wheel object posed by the controller, with its tyre turned onto the axle (X).
void AddWheels(GameObject* car, RaycastVehicleController* controller) {
    const auto& setup = controller->wheelSetup();
    for (int i = 0; i < 4; ++i) {
        const WheelSetup& w = setup[static_cast<std::size_t>(i)];
        auto* wheel = GameObject::Create(kWheelObjects[i], car->transform());
        wheel->transform()->SetLocalPosition(w.mountPoint - Vector3{0, w.suspensionRestLength, 0});
        auto* tyre = GameObject::Create("Tyre", wheel->transform());
        tyre->transform()->SetLocalEulerAngles({0, 0, 90});
        Show(tyre, SharedTyre(w.radius), kTyreColor);
        controller->SetWheelTransform(i, wheel->transform());
    }
}

/// The layer the game keeps its cars on ("Player" in its table); any layer
/// collides with every other in the engine's own tests.
constexpr int kCarLayer = 8;

} // namespace

GameObject* CreateCar(const std::string& name, Vector3 position, Quaternion rotation, float massKg, Color paint) {
    auto* car = GameObject::Create(name);
    car->SetLayer(kCarLayer);
    car->transform()->SetPositionAndRotation(position, rotation);
    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(massKg);
    body->SetCenterOfMass({0, 0.2f, 0});
    body->SetAngularDrag(0.5f);
    auto* chassis = GameObject::Create("Body", car->transform());
    chassis->SetLayer(kCarLayer);
    auto* box = chassis->AddComponent<BoxCollider>();
    box->SetSize(kChassisSize);
    box->SetCenter(kChassisCenter);
    box->SetMaterial({0.3f, 0.0f});
    Show(chassis, SharedBody(), paint);
    AddWheels(car, car->AddComponent<RaycastVehicleController>());
    return car;
}

} // namespace engine
