/*
 * Turns a car model, a JSON resource, into a complete car object. BuildCar first loads the model
 * and checks its wheels, since these are the two things it cannot do without; from then on
 * ModelReader copies each usable setting over a default already in place, so a faulty value costs
 * that setting and not the car. Physics, meshes and vehicle come first, and the components that
 * refer to them follow. AddCameraMounts needs the driver, and AddCustomisationListeners needs the
 * named parts, so both run near the end.
 */
#include "scenes/prefabs/CarPrefab.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/RaycastVehicleController.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/effects/CarContact.h"
#include "gameplay/effects/CarDeco.h"
#include "gameplay/effects/DeformController.h"
#include "gameplay/player/SpinController.h"
#include "scenes/prefabs/CameraRigPrefabs.h"
#include "scenes/prefabs/CarCustomisation.h"
#include "scenes/prefabs/RaceOrderPrefabs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// The index is the wheel's number throughout: entry 0 of the model's list, of the wheel setups and
// of the wheel transforms is "FL". AddCustomisationListeners looks for these same names.
const char* const kWheelNames[] = {"FL", "FR", "RL", "RR"};

/// Reads the settings of one model; a bad value keeps its default and is logged
/// with the model and the key.
class ModelReader {
public:
    // The name is used only in log messages; the JSON block is passed to each call, so one reader
    // serves the whole model and its nested blocks.
    explicit ModelReader(std::string model) : model_(std::move(model)) {}

    /// A finite number; with `divisor`, also one the driver may divide by.
    /// True when `out` took the value.
    bool Number(const json& block, const char* key, float& out, bool divisor = false) const {
        // An absent key is normal and leaves the default without a log entry; only a value that is
        // present and unusable is reported.
        if (!block.contains(key)) return false;
        const json& v = block.at(key);
        // The type is tested first because get<double>() throws on a value that is not a number.
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            Refuse(key, "is not a finite number");
            return false;
        }
        const float value = v.get<float>();
        // Tested after the conversion to float, so a number too small for a float, such as 1e-50,
        // counts as zero too.
        if (divisor && value == 0) {
            Refuse(key, "would divide by zero");
            return false;
        }
        out = value;
        return true;
    }
    void Flag(const json& block, const char* key, bool& out) const {
        if (!block.contains(key)) return;
        if (!block.at(key).is_boolean()) return Refuse(key, "is not true or false");
        out = block.at(key).get<bool>();
    }
    void Vector(const json& block, const char* key, Vector3& out) const {
        if (!block.contains(key)) return;
        const json& v = block.at(key);
        if (!IsNumbers(v, 3)) return Refuse(key, "is not [x, y, z]");
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    void Colour(const json& block, const char* key, Color& out) const {
        if (!block.contains(key)) return;
        const json& v = block.at(key);
        // Three numbers give an opaque colour and four carry their own alpha. Any other length is
        // refused, so the indexing below stays within the array.
        if (!IsNumbers(v, 3) && !IsNumbers(v, 4)) return Refuse(key, "is not [r, g, b]");
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
    }
    /// A list of layer names.
    void Mask(const json& block, const char* key, std::uint32_t& out) const {
        if (!block.contains(key)) return;
        const json& v = block.at(key);
        // The bits are gathered in a local, so one unknown name rejects the whole list and leaves
        // `out` as it was. Layers 3 and 8 give 8 + 256 = 264, and an empty list gives 0, which
        // selects no layer.
        std::uint32_t mask = 0;
        for (const auto& name : v.is_array() ? v : json::array()) {
            const int layer = name.is_string() ? engine::PhysicsLayers::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) return Refuse(key, "names an unknown layer");
            mask |= 1u << layer;
        }
        // A value that is not a list goes through the loop above as an empty array, so it has to
        // be caught here before 0 is written as its mask.
        if (!v.is_array()) return Refuse(key, "is not a list of layer names");
        out = mask;
    }
    /// Keys [[t, v, in, out], ...]; an empty curve reads as 1.
    void Curve(const json& block, const char* key, engine::AnimationCurve& out) const {
        if (!block.contains(key)) return;
        const json& v = block.at(key);
        // Collected apart from `out`, so a bad key halfway through the list cannot leave a partly
        // replaced curve.
        std::vector<engine::Keyframe> keys;
        for (const auto& k : v.is_array() ? v : json::array()) {
            if (!IsNumbers(k, 4)) return Refuse(key, "has a key that is not [t, v, in, out]");
            keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
        }
        if (!v.is_array()) return Refuse(key, "is not a list of keys");
        // The empty list becomes a flat curve from (0, 1) to (1, 1), so a setting used as a
        // multiplier has no effect.
        out = keys.empty() ? engine::AnimationCurve::Linear(0, 1, 1, 1) : engine::AnimationCurve(std::move(keys));
    }
    const json& Block(const json& model, const char* key) const {
        // Static because the function returns a reference, and this object must outlive the call.
        // Its lack of keys makes all later reads keep their defaults. In the normal case the
        // reference points into `model`, which therefore has to outlive its use.
        static const json empty = json::object();
        if (!model.contains(key)) return empty;
        if (!model.at(key).is_object()) {
            Refuse(key, "is not an object");
            return empty;
        }
        return model.at(key);
    }
    // Only logs. The promise that the default stays holds because the readers call this before
    // they write to `out`.
    void Refuse(const char* key, const char* why) const {
        engine::Log::Error("[CarModel] " + model_ + ": \"" + key + "\" " + why + "; the default stays");
    }
    const std::string& model() const { return model_; }

private:
    static bool IsNumbers(const json& v, std::size_t n) {
        // The length must match exactly, and one element that is not a finite number rejects the
        // whole list, so vectors and colours are taken entire or not at all.
        if (!v.is_array() || v.size() != n) return false;
        for (const auto& x : v) {
            if (!x.is_number() || !std::isfinite(x.get<double>())) return false;
        }
        return true;
    }
    std::string model_;
};

/// A box of `size` around `center` (metres), with outward normals.
std::shared_ptr<engine::Mesh> BoxMesh(Vector3 size, Vector3 center) {
    auto mesh = engine::Mesh::Create("Box");
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int a = 0; a < 3; ++a) {
        for (const float sign : {1.0f, -1.0f}) {
            // `u` changes sign together with `n` while `v` does not, so u × v points along `n` on
            // both opposite faces and one index order serves all six.
            const Vector3 n = axes[a] * sign, u = axes[(a + 1) % 3] * sign, v = axes[(a + 2) % 3];
            // Scaling by the half size moves the face's centre out to its side: for a size of {2,
            // 1, 4} the +x face lies 1 m from the centre and the +z face 2 m.
            const Vector3 c = center + Vector3::Scale(n, h);
            const Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            // Each face has four vertices of its own, 24 in all, so RecalculateNormals does not
            // average across the edges and the box keeps hard corners. The index offset is taken
            // before they are added.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3 corner : {c - du - dv, c + du - dv, c + du + dv, c - du + dv})
                vertices.push_back(corner);
            for (const int i : {0, 2, 1, 0, 3, 2}) triangles.push_back(base + i);
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void AddRenderer(GameObject* object, std::shared_ptr<engine::Mesh> mesh, Color colour) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // A new material for each part, so repainting one part or one car does not recolour another.
    renderer->sharedMaterial = std::make_shared<engine::Material>();
    renderer->sharedMaterial->color = colour;
}

struct CarLook {
    Color paint{0.8f, 0.1f, 0.1f};
    Color glass{0.6f, 0.8f, 0.9f, 0.6f};
    Color wheel{0.1f, 0.1f, 0.1f};
};

void ReadVehicle(const ModelReader& r, const json& block, engine::RaycastVehicleController& car) {
    // The vehicle has setters instead of open fields, so each key is paired with a call. The
    // lambdas refer to `car` and are used only within this function.
    const std::vector<std::pair<const char*, std::function<void(float)>>> settings = {
        {"maxSpeed", [&](float v) { car.SetMaxSpeed(v); }},
        {"maxEngineTorque", [&](float v) { car.SetMaxEngineTorque(v); }},
        {"maxSteerAngle", [&](float v) { car.SetMaxSteerAngle(v); }},
        {"brakeTorque", [&](float v) { car.SetBrakeTorque(v); }},
        {"handbrakeTorque", [&](float v) { car.SetHandbrakeTorque(v); }},
        {"downForce", [&](float v) { car.SetDownForce(v); }},
        {"maxNitro", [&](float v) { car.SetMaxNitro(v); }},
        {"nitroDrainRate", [&](float v) { car.SetNitroDrainRate(v); }},
        {"nitroSpeedBonus", [&](float v) { car.SetNitroSpeedBonus(v); }},
        {"nitroAcceleration", [&](float v) { car.SetNitroAcceleration(v); }},
        {"tyreGrip", [&](float v) { car.SetTyreGrip(v); }},
        {"suspensionStiffness", [&](float v) { car.SetSuspensionStiffness(v); }},
    };
    for (const auto& [key, apply] : settings) {
        // The zero is never applied by itself: the setter is called only when Number accepted a
        // value, and otherwise the vehicle keeps what it had.
        float value = 0;
        if (r.Number(block, key, value)) apply(value);
    }
}

void ReadDriver(const ModelReader& r, const json& block, AutoPilot& d) {
    // Keys are matched letter for letter, so a model has to write "stopDistane" exactly so; under
    // another spelling the value is passed over without a log entry. `true` marks the settings the
    // driver divides by.
    r.Number(block, "stopDistane", d.stopDistane);
    r.Number(block, "turnMaxAngleValue", d.turnMaxAngleValue, true);
    r.Number(block, "maxTurnSpeed", d.maxTurnSpeed, true);
    r.Number(block, "turnReverseAngle", d.turnReverseAngle);
    r.Number(block, "speedToStartTurnReverse", d.speedToStartTurnReverse);
    r.Number(block, "controllingSensitiviey", d.controllingSensitiviey);
    r.Number(block, "updateInterval", d.updateInterval);
    r.Number(block, "rateTargetToTurnPredict", d.rateTargetToTurnPredict);
    // Read into a copy because the forbidden value here is 2, not the 0 that Number can refuse.
    // The field is written only after that check.
    float aimRange = d.maxAimDriveRange;
    r.Number(block, "maxAimDriveRange", aimRange);
    if (aimRange == 2)
        r.Refuse("maxAimDriveRange", "would divide by zero"); // the helper divides by range − 2
    else
        d.maxAimDriveRange = aimRange;
    r.Number(block, "trackDistance", d.trackDistance, true);
    r.Curve(block, "botSpeedMultiByLevelDistance", d.botSpeedMultiByLevelDistance);
    r.Number(block, "hitResetTime", d.hitResetTime);
    r.Number(block, "rayDistance", d.rayDistance, true);
    r.Mask(block, "obstacleLayer", d.obstacleLayer);
    r.Vector(block, "dirOffsetLeft", d.dirOffsetLeft);
    r.Vector(block, "dirOffsetRight", d.dirOffsetRight);
    r.Vector(block, "dirOffsetForward", d.dirOffsetForward);
    r.Number(block, "speedToHandBrake", d.speedToHandBrake);
    r.Number(block, "teleportTime", d.teleportTime);
    r.Number(block, "driverHelper", d.driverHelper);
}

void ReadPoints(const ModelReader& r, const json& block, AIPointController& p) {
    r.Number(block, "offsetToTargetPoint", p.offsetToTargetPoint);
    r.Number(block, "predictRatioBySpeedMin", p.predictRatioBySpeedMin);
    r.Number(block, "predictRatioBySpeedMax", p.predictRatioBySpeedMax);
    r.Number(block, "predictDistanceBySpeedMax", p.predictDistanceBySpeedMax);
    r.Number(block, "teleportPointMaxRange", p.teleportPointMaxRange);
    r.Mask(block, "roadLayer", p.roadLayer);
    r.Flag(block, "telepointCheckPoint", p.telepointCheckPoint);
    r.Number(block, "collectCheckPointDistance", p.collectCheckPointDistance);
}

/// The four wheels in FL, FR, RL, RR order, or nothing (logged).
std::optional<std::vector<engine::WheelSetup>> ReadWheels(const ModelReader& r, const json& model) {
    // A model without the key yields a null value, which fails the array test and so ends in the
    // same error as a list of the wrong length.
    const json& list = model.contains("wheels") ? model.at("wheels") : json();
    if (!list.is_array() || list.size() != 4) {
        engine::Log::Error("[CarModel] " + r.model() + ": a car needs exactly four wheels (FL, FR, RL, RR); no car");
        return std::nullopt;
    }
    std::vector<engine::WheelSetup> wheels(4);
    for (std::size_t i = 0; i < 4; ++i) {
        // An entry that is not an object is read as an empty one, so that wheel keeps the
        // WheelSetup defaults and the others keep their places.
        const json& w = list[i].is_object() ? list[i] : json::object();
        r.Vector(w, "position", wheels[i].mountPoint);
        r.Number(w, "radius", wheels[i].radius, true);
        r.Number(w, "suspension", wheels[i].suspensionRestLength);
    }
    return wheels;
}

} // namespace

GameObject* BuildCar(const std::string& name) {
    const auto model = engine::Resources::Load(name);
    if (!model || !model->is_object()) {
        engine::Log::Error("[CarModel] no car model \"" + name + "\"");
        return nullptr;
    }
    const ModelReader r(name);
    // Checked before any object is created, so a model that cannot become a car leaves nothing
    // half-built in the scene.
    const auto wheels = ReadWheels(r, *model);
    if (!wheels) return nullptr;
    const auto slash = name.find_last_of('/');
    const int playerLayer = engine::PhysicsLayers::NameToLayer("Player");

    // The object is named by the last part of the path: "Cars/a" becomes "a".
    auto* root = GameObject::Create(slash == std::string::npos ? name : name.substr(slash + 1));
    root->SetTag("Player");
    root->SetLayer(playerLayer);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // These have to be set before the reads, which leave them alone when a key is absent or
    // refused. Mass may not be zero because it is a divisor.
    float mass = 1200, angularDrag = 0.5f;
    Vector3 centreOfMass{0, 0.2f, 0};
    r.Number(*model, "mass", mass, true);
    r.Number(*model, "angularDrag", angularDrag);
    r.Vector(*model, "centerOfMass", centreOfMass);
    body->SetMass(mass);
    body->SetAngularDrag(angularDrag);
    body->SetCenterOfMass(centreOfMass);

    CarLook look;
    r.Colour(*model, "paint", look.paint);
    r.Colour(*model, "glass", look.glass);
    r.Colour(*model, "wheelColor", look.wheel);
    const json& shape = r.Block(*model, "body");
    Vector3 size{1.8f, 0.8f, 4.2f}, center{0, 0.6f, 0};
    r.Vector(shape, "size", size);
    r.Vector(shape, "center", center);
    auto* chassis = GameObject::Create("Body", root->transform());
    // The collider sits on this child and not on the root, so the child is given the player layer
    // as well.
    chassis->SetLayer(playerLayer);
    auto* box = chassis->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetMaterial({0.3f, 0.0f});
    // Quads of the body's faces, so that hits can dent it.
    AddRenderer(chassis, engine::PrimitiveMesh::Box(size, 6, center), look.paint);
    auto* glass = GameObject::Create("Glass", chassis->transform());
    // The cabin is sized from the body and rests on its roof. With the default body it is 1.44 ×
    // 0.44 × 1.89 m and its centre is 0.62 m above the body's, at y = 1.22; its underside is then
    // at 1.0, exactly the body's top. It sits 0.21 m towards the rear.
    const Vector3 cabin{size.x * 0.8f, size.y * 0.55f, size.z * 0.45f};
    AddRenderer(glass, BoxMesh(cabin, center + Vector3(0, (size.y + cabin.y) * 0.5f, -size.z * 0.05f)), look.glass);

    auto* vehicle = root->AddComponent<engine::RaycastVehicleController>();
    // The setups go in before the tuning values and before the wheel transforms, which are then
    // assigned by the same indices.
    vehicle->SetWheelSetup(*wheels);
    ReadVehicle(r, r.Block(*model, "vehicle"), *vehicle);
    for (int i = 0; i < 4; ++i) {
        const auto& setup = (*wheels)[static_cast<std::size_t>(i)];
        auto* wheel = GameObject::Create(kWheelNames[i], root->transform());
        // The mount is the top of the suspension, so the wheel starts one rest length below it: a
        // mount at y = 0.5 with a rest length of 0.3 puts the wheel at 0.2.
        wheel->transform()->SetLocalPosition(setup.mountPoint - Vector3(0, setup.suspensionRestLength, 0));
        const float d = setup.radius * 2;
        AddRenderer(wheel, BoxMesh({0.3f, d, d}, Vector3::zero()), look.wheel);
        vehicle->SetWheelTransform(i, wheel->transform());
    }

    auto* contact = root->AddComponent<CarContact>();
    // The collider is assigned before SetUp is called. CarContact's `body` is this box, while
    // CarDeco's `body` below is the rigidbody.
    contact->body = box;
    contact->SetUp();
    root->AddComponent<CarDeco>()->body = body;
    auto* dents = root->AddComponent<DeformController>();
    dents->useDeform = true;
    // Only the body's mesh is listed for denting; the glass and the wheels have filters of their
    // own that are not passed on.
    dents->meshFilters = {chassis->GetComponent<engine::MeshFilter>()};
    ReadPoints(r, r.Block(*model, "pointController"), *root->AddComponent<AIPointController>());
    auto* driver = root->AddComponent<AutoPilot>();
    ReadDriver(r, r.Block(*model, "autoPilot"), *driver);
    // Stores the driver's address in the speed lines and the hub in the driver, so the AutoPilot
    // has to be on the car by now.
    prefabs::AddCameraMounts(*root, *driver);
    // Finds the wheels, "Body" and "Glass" by name, so it has to follow their creation.
    AddCustomisationListeners(root);
    // Airborne stunts land on the road or on plain scene geometry.
    root->AddComponent<SpinController>()->groundLayer = engine::PhysicsLayers::GetMask({"Default", "Road"});
    prefabs::BuildNameCard(*root);
    return root;
}

// One builder serves every name under the prefix, and the name is also the path of the JSON
// resource, so a new car needs a model but no registration of its own.
void RegisterCarPrefabs() { engine::Prefabs::RegisterPrefix("Cars/", BuildCar); }

} // namespace game
