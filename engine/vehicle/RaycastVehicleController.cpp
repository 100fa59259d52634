/*
 * Drives a four-wheeled car on Bullet's raycast vehicle. Each FixedUpdate makes sure that vehicle
 * exists, reads the wheels as the last physics step left them, then applies drive, steering,
 * assistance and speed limits and checks for a reset; LateUpdate poses the visual wheels from what
 * was read. The steps share the wheel list, and the rear lock and last velocity carry over to the
 * next step. The Bullet vehicle belongs to the body's physics world and can be dropped and
 * rebuilt, while the setup and the detached flags outlive it.
 */
#include "engine/vehicle/RaycastVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kKmh = 3.6f;
constexpr float kRad = 3.14159265f / 180.0f;
constexpr float kReverseTopSpeed = 40;       // km/h
constexpr float kRollingResistance = 0.015f; // share of the weight
constexpr float kGravity = 9.81f;            // m/s²
/// Grip of a locked, sliding wheel along its travel, as a share of the tyre grip.
constexpr float kLockedWheelGrip = 0.8f;
const char* const kWheelNames[] = {"FL", "FR", "RL", "RR"};

bool IsRear(int wheel) { return wheel >= 2; }

// Undoes the roll of the last step: a wheel the handbrake locks does not turn.
// Bullet turns a wheel by the ground speed and keeps 99 % of the step's turn.
void Lock(btWheelInfo& info) {
    // The stored turn is already damped, so the division gives back what was added: a turn of 0.5
    // is stored as 0.495, and 0.495 / 0.99 = 0.5.
    info.m_rotation -= info.m_deltaRotation / 0.99f;
    info.m_deltaRotation = 0;
}

// Wheel rays against the car's world: nearest non-trigger hit on layers that
// collide with the car's own layer, never the car itself.
struct WheelRaycaster final : btVehicleRaycaster {
    WheelRaycaster(PhysicsWorld& world, Rigidbody& self) : world_(world), self_(self) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        RaycastHit hit;
        btRigidBody* body = world_.CastWheelRay(FromBt(from), FromBt(to), &self_, self_.gameObject()->layer(), hit);
        if (!body) return nullptr;
        const float length = (to - from).length();
        result.m_hitPointInWorld = ToBt(hit.point);
        result.m_hitNormalInWorld = ToBt(hit.normal);
        // Bullet wants the hit as a fraction of the ray: 0.3 m along a 0.6 m ray gives 0.5. A ray
        // without length gives 0 instead of a division by zero.
        result.m_distFraction = length > 0 ? hit.distance / length : 0;
        return body;
    }

private:
    PhysicsWorld& world_;
    Rigidbody& self_;
};

std::vector<WheelSetup> DefaultSetup() {
    const float x = 0.8f, z = 1.3f, y = 0.3f;
    // The order must match kWheelNames, front pair first and left before right, because IsRear,
    // Steer and the wheelbase in Assist go by index.
    return {{{-x, y, z}}, {{x, y, z}}, {{-x, y, -z}}, {{x, y, -z}}};
}

} // namespace

RaycastVehicleController::RaycastVehicleController() : setup_(DefaultSetup()) { SetWheelSetup(setup_); }

RaycastVehicleController::RaycastVehicleController(const RaycastVehicleController& other)
    : VehicleController(other),
      setup_(other.setup_),
      stiffness_(other.stiffness_),
      grip_(other.grip_),
      rollInfluence_(other.rollInfluence_) {
    // Builds the copy's own wheel list from the copied setup. The Bullet vehicle is not copied;
    // EnsureVehicle makes one for the new object.
    SetWheelSetup(setup_);
}

RaycastVehicleController::~RaycastVehicleController() { ReleaseVehicle(); }

void RaycastVehicleController::SetWheelSetup(std::vector<WheelSetup> wheels) {
    // The rest of the class counts on exactly four wheels: missing entries are filled with
    // defaults and extra ones dropped.
    wheels.resize(4);
    setup_ = std::move(wheels);
    wheels_.assign(4, VehicleWheel{});
    for (int i = 0; i < 4; ++i) {
        wheels_[static_cast<std::size_t>(i)].name = kWheelNames[i];
        wheels_[static_cast<std::size_t>(i)].radius = setup_[static_cast<std::size_t>(i)].radius;
    }
}

void RaycastVehicleController::SetWheelTransform(int wheel, Transform* visual) {
    if (wheel >= 0 && wheel < 4) wheels_[static_cast<std::size_t>(wheel)].transform = Ref<Transform>(visual);
}

Rigidbody* RaycastVehicleController::rigidbody() const {
    // Looked up on first use and then kept; while none is found, each call looks again.
    if (!body_) body_ = Ref<Rigidbody>(GetComponent<Rigidbody>());
    return body_.get();
}

void RaycastVehicleController::RemapReferences(const ObjectRemap& map) {
    for (VehicleWheel& w : wheels_) map.Remap(w.transform);
}

void RaycastVehicleController::OnEnable() { EnsureVehicle(); }

void RaycastVehicleController::OnDisable() { ReleaseVehicle(); }

// Called on enable and again in every FixedUpdate, since the body or its world may not be ready at
// first and the vehicle is dropped when the body leaves its world. Until body, world and Bullet
// body are all there it returns false and builds nothing.
bool RaycastVehicleController::EnsureVehicle() {
    if (vehicle_) return true;
    Rigidbody* body = rigidbody();
    if (!body || !body->isActiveAndEnabled()) return false;
    PhysicsWorld* world = PhysicsSystem::WorldOf(*gameObject());
    btRigidBody* chassis = world ? world->BulletBody(*body) : nullptr;
    if (!chassis) return false;
    world_ = world;
    raycaster_ = std::make_unique<WheelRaycaster>(*world, *body);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster_.get());
    // Axis indices for right, up and forward: x, y and z.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // Keeps the chassis awake; a car that fell asleep at rest would not answer the engine force
    // set on its wheels.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    // A Bullet body has its origin at the centre of mass, so mount points are shifted by it: a
    // mount at y = 0.3 with the centre at y = 0.1 becomes 0.2.
    const Vector3 com = body->centerOfMass();
    for (int i = 0; i < 4; ++i) {
        const WheelSetup& w = setup_[static_cast<std::size_t>(i)];
        btWheelInfo& info = vehicle_->addWheel(ToBt(w.mountPoint - com), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                               w.suspensionRestLength, w.radius, tuning, i < 2);
        info.m_suspensionStiffness = stiffness_;
        // Critical damping is 2·√stiffness here; the wheels get 0.3 of it in compression and 0.5
        // in rebound. A stiffness of 25 gives 3 and 5.
        info.m_wheelsDampingCompression = 0.3f * 2 * std::sqrt(stiffness_);
        info.m_wheelsDampingRelaxation = 0.5f * 2 * std::sqrt(stiffness_);
        info.m_frictionSlip = grip_;
        info.m_rollInfluence = rollInfluence_;
        // Per wheel: 40,000 N for a 1000 kg car, about four times its whole weight, which leaves
        // room for hard landings.
        info.m_maxSuspensionForce = body->mass() * 40;
        info.m_maxSuspensionTravelCm = w.suspensionRestLength * 100;
    }
    world->AttachAction(*body, vehicle_.get(), [this] {
        // The body left the world: the vehicle goes with it.
        vehicle_.reset();
        // Goes after the vehicle, which holds a plain pointer to the raycaster.
        raycaster_.reset();
        world_ = nullptr;
    });
    // Wheels lost before a rebuild stay lost: the new Bullet wheels start out whole, so Detach
    // shrinks them again.
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (wheels_[i].detached) Detach(static_cast<int>(i));
    }
    return true;
}

void RaycastVehicleController::ReleaseVehicle() {
    // The world must let go of the vehicle before it is destroyed, or its next step would use a
    // dead object. If the body has already left the world, both pointers are null and nothing is
    // detached.
    if (vehicle_ && world_) world_->DetachAction(vehicle_.get());
    vehicle_.reset();
    raycaster_.reset();
    world_ = nullptr;
}

float RaycastVehicleController::speed() const { return forwardSpeed(); }

float RaycastVehicleController::forwardSpeed() const {
    const Rigidbody* body = rigidbody();
    return body ? Vector3::Dot(body->velocity(), transform()->forward()) * kKmh : 0;
}

void RaycastVehicleController::SetSpeed(float kmh) {
    Rigidbody* body = rigidbody();
    if (!body) return;
    // A velocity set from outside is not the tyres' work; without this the next SpareGrip could
    // count the jump as grip already used.
    hasLastVelocity_ = false;
    if (kmh == 0) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        return;
    }
    const Vector3 forward = transform()->forward();
    const Vector3 v = body->velocity();
    // Replaces only the part along the car and keeps sideways and vertical motion: at 5 m/s
    // forward, a request for 36 km/h adds 10 − 5 = 5 m/s.
    body->SetVelocity(v + forward * (kmh / kKmh - Vector3::Dot(v, forward)));
}

// Needs all four wheels down, so a car that has lost one does not count as grounded until Repair.
bool RaycastVehicleController::isGrounded() const {
    return std::all_of(wheels_.begin(), wheels_.end(), [](const VehicleWheel& w) { return w.isGrounded; });
}

bool RaycastVehicleController::anyWheelGrounded() const {
    return std::any_of(wheels_.begin(), wheels_.end(), [](const VehicleWheel& w) { return w.isGrounded; });
}

// Lasts until the next Drive, which sets the torque of all four wheels anew. Bullet takes a force,
// so the torque is divided by the radius: 300 N·m on a 0.3 m wheel is 1000 N.
void RaycastVehicleController::SetWheelMotorTorque(int wheel, float newtonMetres) {
    if (wheel < 0 || wheel >= 4) return;
    VehicleWheel& w = wheels_[static_cast<std::size_t>(wheel)];
    w.motorTorque = newtonMetres;
    if (vehicle_ && !w.detached) vehicle_->applyEngineForce(newtonMetres / w.radius, wheel);
}

void RaycastVehicleController::ReadWheels() {
    if (!vehicle_) return;
    Rigidbody* body = rigidbody();
    bool rearSliding = true;
    for (int i = 0; i < 4; ++i) {
        VehicleWheel& w = wheels_[static_cast<std::size_t>(i)];
        // Contact first: posing the wheel clears Bullet's contact flag.
        const btWheelInfo::RaycastInfo contact = vehicle_->getWheelInfo(i).m_raycastInfo;
        // The flag still holds what the previous Drive decided, which is the state the physics
        // step just ran with.
        if (lockedRear_ && IsRear(i)) Lock(vehicle_->getWheelInfo(i));
        vehicle_->updateWheelTransform(i, false);
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        const btTransform& pose = info.m_worldTransform;
        w.position = FromBt(pose.getOrigin());
        w.rotation = Quaternion::Normalize(FromBt(pose.getRotation()));
        w.isGrounded = !w.detached && contact.m_isInContact;
        w.hitCollider.reset();
        w.sidewaysSlip = 0;
        w.forwardSlip = 0;
        if (!w.isGrounded) {
            // A drift needs both rear wheels on the ground and sliding, so one in the air rules it
            // out.
            if (IsRear(i)) rearSliding = false;
            continue;
        }
        w.hitPoint = FromBt(contact.m_contactPointWS);
        w.hitNormal = FromBt(contact.m_contactNormalWS);
        if (auto* ground = static_cast<btRigidBody*>(contact.m_groundObject)) {
            if (Collider* c = ColliderOfBulletObject(*ground)) w.hitCollider = Ref<Collider>(c);
        }
        const Vector3 v = body->GetPointVelocity(w.hitPoint);
        const Vector3 axle = FromBt(contact.m_wheelAxleWS);
        // The rolling direction along the ground: normal (0, 1, 0) and axle (−1, 0, 0) give (0, 0,
        // 1). As the axle points left, sidewaysSlip is positive when the wheel slides left.
        const Vector3 forward = Vector3::Cross(w.hitNormal, axle).normalized();
        w.sidewaysSlip = Vector3::Dot(v, axle);
        // Ground speed less rolling speed. A stored turn of 0.6 rad on a 0.3 m wheel in 0.02 s is
        // 9 m/s, so at 10 m/s the slip is 1; a locked wheel slips at the full 10.
        w.forwardSlip = Vector3::Dot(v, forward) - info.m_deltaRotation * w.radius / Time::fixedDeltaTime();
        if (IsRear(i)) {
            // Angle between travel and rolling direction, in degrees: 2 m/s sideways at 8 m/s
            // forward is about 14, which counts as sliding.
            const float slipAngle = std::atan2(std::fabs(w.sidewaysSlip), std::fabs(Vector3::Dot(v, forward))) / kRad;
            rearSliding = rearSliding && slipAngle > 12;
        }
    }
    // At a crawl even a small sideways speed makes a large angle, hence the 20 km/h minimum.
    drifting_ = rearSliding && std::fabs(speed()) > 20;
}

void RaycastVehicleController::FixedUpdate() {
    if (!EnsureVehicle()) return;
    const float dt = Time::fixedDeltaTime();
    ReadWheels();
    // Must run before the steps below that change the velocity, and after ReadWheels, whose ground
    // contacts set the available grip.
    spareGrip_ = SpareGrip(dt);
    const VehicleInputs in = EffectiveInputs();
    UpdateNitro(dt);
    Drive(in, dt);
    Steer(in, dt);
    Assist(in, dt);
    LimitSpeed(dt);
    WatchForReset(in, dt);
    // Saved after this step's own velocity changes, so the next SpareGrip measures what the
    // physics step did and not the corrections made here.
    lastVelocity_ = rigidbody()->velocity();
    hasLastVelocity_ = true;
}

float RaycastVehicleController::GripAcceleration() const {
    const auto grounded =
        std::count_if(wheels_.begin(), wheels_.end(), [](const VehicleWheel& w) { return w.isGrounded; });
    // Each wheel on the ground brings a quarter of the grip: with grip_ at 1 and three wheels
    // down, 9.81 × 3 / 4 is about 7.36 m/s².
    return grip_ * kGravity * static_cast<float>(grounded) / 4;
}

float RaycastVehicleController::SpareGrip(float dt) const {
    const Rigidbody* body = rigidbody();
    if (!hasLastVelocity_ || dt <= 0) return 0;
    // The sideways acceleration of the last step less gravity's share: what the
    // tyres (and anything the car hit) did.
    const Vector3 gravity = body->useGravity() ? Physics::gravity() : Vector3::zero();
    const Vector3 change = (body->velocity() - lastVelocity_) / dt - gravity;
    const float used = std::fabs(Vector3::Dot(change, transform()->right()));
    // With 9.81 available, a sideways change of 0.1 m/s in 0.02 s uses 5 and leaves 4.81 m/s²; a
    // harder jolt, such as a crash, leaves 0.
    return std::max(0.0f, GripAcceleration() - used);
}

float RaycastVehicleController::AirDragForce() const {
    const float v = rigidbody()->velocity().magnitude();
    // Must stay the same formula as the drag force in Drive, which it is there to cancel.
    return airDrag() * v * v;
}

void RaycastVehicleController::Drive(const VehicleInputs& in, float dt) {
    Rigidbody* body = rigidbody();
    const float forward = forwardSpeed();
    const auto [drive, brake] = UpdateGear(in, forward);
    const float handbrake = std::clamp(in.handbrakeInput, 0.0f, 1.0f);
    SetApplied(brake, handbrake);
    const float top = direction() > 0 ? EffectiveTopSpeed() : std::min(EffectiveTopSpeed(), kReverseTopSpeed);
    // Any braking cuts the engine, so drive and brake do not work against each other.
    const float torque = engineRunning() && brake <= 0 ? EngineTorqueAt(std::fabs(forward), top) * drive : 0;
    // While the engine pulls it also covers the air drag, so the torque curve
    // alone sets acceleration and top speed; off the throttle drag slows the car.
    const float dragCover = torque > 0 ? AirDragForce() * drive : 0;
    const bool engineBraking = engineRunning() && drive <= 0 && brake <= 0 && std::fabs(forward) > 1;
    const float weightShare = body->mass() * kGravity / 4;
    lockedRear_ = handbrake >= 0.5f;
    for (int i = 0; i < 4; ++i) {
        VehicleWheel& w = wheels_[static_cast<std::size_t>(i)];
        const bool driven = IsRear(i) && !w.detached;
        // Each rear wheel takes half, and the half of a detached one is lost. With 600 N·m, 200 N
        // of drag cover and a 0.3 m radius, a wheel gets (600 + 60) × 0.5 = 330 N·m, negative in
        // reverse.
        w.motorTorque = driven ? (torque + dragCover * w.radius) * 0.5f * static_cast<float>(direction()) : 0;
        vehicle_->applyEngineForce(w.motorTorque / w.radius, i);
        float brakeForce = brakeTorque() * 0.25f * brake / w.radius;
        btWheelInfo& info = vehicle_->getWheelInfo(i);
        // The cap is what a sliding tyre can pass to the ground under its present load, so a
        // strong handbrake cannot stop the car harder than that.
        if (IsRear(i)) brakeForce += std::min(handbrakeTorque() * 0.5f * handbrake / w.radius, LockedWheelForce(info));
        if (driven && engineBraking) brakeForce += engineBrakeTorque() * 0.5f / w.radius;
        if (w.motorTorque == 0) brakeForce += kRollingResistance * weightShare;
        w.brakeTorque = brakeForce * w.radius;
        // Bullet takes the brake as an impulse per step: 1000 N over 0.02 s is 20 N·s. A wheel
        // under motor torque gets no brake.
        vehicle_->setBrake(w.motorTorque == 0 ? brakeForce * dt : 0, i);
        // A full handbrake leaves the rear tyres 40 % of their grip, so the tail can slide out.
        // Written each step, so the grip returns when the handbrake is released.
        info.m_frictionSlip = IsRear(i) ? grip_ * (1 - 0.6f * handbrake) : grip_;
        info.m_rollInfluence = rollInfluence_;
    }
    const Vector3 velocity = body->velocity();
    if (airDrag() > 0) body->AddForce(-velocity * (airDrag() * velocity.magnitude()));
    const Vector3 up = transform()->up();
    // Grows with speed in m/s: a downForce of 50 at 40 m/s presses with 20 m/s², whatever the
    // car's mass.
    if (downForce() != 0)
        body->AddForce(-up * (downForce() * body->velocity().magnitude() / 100), ForceMode::Acceleration);
    if (nitroActive() && anyWheelGrounded() && forward < EffectiveTopSpeed()) {
        body->AddForce(transform()->forward() * nitroAcceleration(), ForceMode::Acceleration);
    }
}

float RaycastVehicleController::LockedWheelForce(const btWheelInfo& info) const {
    // For example, grip 1 under a 3000 N suspension load gives 2400 N.
    return grip_ * kLockedWheelGrip * info.m_wheelsSuspensionForce;
}

void RaycastVehicleController::Steer(const VehicleInputs& in, float dt) {
    const float angle = steering().Steer(in.steerInput, speed(), maxSpeed(), dt);
    for (int i = 0; i < 2; ++i) {
        wheels_[static_cast<std::size_t>(i)].steerAngle = angle;
        // Bullet steers in radians, while the wheel's steerAngle stays in degrees.
        vehicle_->setSteeringValue(angle * kRad, i);
    }
}

void RaycastVehicleController::Assist(const VehicleInputs& in, float dt) {
    // With no wheel down there is no tyre force to imitate, and below 3 km/h the car is left to
    // plain physics.
    if (!steeringAssistance() || !anyWheelGrounded() || std::fabs(speed()) < 3) return;
    Rigidbody* body = rigidbody();
    const Quaternion rotation = transform()->rotation();
    Vector3 local = Quaternion::Inverse(rotation) * body->velocity();
    const Vector3 up = transform()->up();
    const Vector3 w = body->angularVelocity();
    SteeringAssist::Motion motion;
    motion.localVelocity = local;
    motion.yawRate = Vector3::Dot(w, up);
    motion.handbrake = in.handbrakeInput;
    // Front left to rear left along the car; the default setup gives 1.3 + 1.3 = 2.6 m.
    motion.wheelbase = std::fabs(setup_[0].mountPoint.z - setup_[2].mountPoint.z);
    motion.gripAcceleration = GripAcceleration();
    motion.spareGrip = spareGrip_;
    const SteeringAssist::Correction c = steering().Assist(motion, dt);
    // Only the sideways part is replaced, so forward and vertical speed pass through; the yaw
    // change below is likewise added around the car's up axis and leaves pitch and roll alone.
    local.x = c.lateralVelocity;
    body->SetVelocity(rotation * local);
    body->SetAngularVelocity(w + up * c.yawRateChange);
}

void RaycastVehicleController::LimitSpeed(float dt) {
    Rigidbody* body = rigidbody();
    const Vector3 v = body->velocity();
    const float kmh = v.magnitude() * kKmh;
    // A hard limit, and a negative value turns it off. Scaling the whole vector keeps its
    // direction, and the test ensures that kmh is above zero before the division.
    if (speedLimit() >= 0 && kmh > speedLimit()) {
        body->SetVelocity(v * (speedLimit() / kmh));
        return;
    }
    const float top = EffectiveTopSpeed();
    // The top speed is a soft limit that takes off half the excess per second: at 210 with a top
    // of 200 and a 0.02 s step, 0.1 km/h goes. The 1 km/h margin leaves a car running at its top
    // speed alone.
    if (kmh > top + 1) body->SetVelocity(v * ((kmh - (kmh - top) * 0.5f * dt) / kmh));
}

void RaycastVehicleController::WatchForReset(const VehicleInputs& in, float dt) {
    const float kmh = std::fabs(speed());
    // An up product below 0.3 means a tilt of more than about 72 degrees.
    const bool flipped = Vector3::Dot(transform()->up(), Vector3::up()) < 0.3f && kmh < 5;
    const bool stuck = canControl() && in.throttleInput > 0.5f && kmh < 2;
    if (CheckResetRequest(flipped, stuck, dt)) ResetCar(true);
}

void RaycastVehicleController::LateUpdate() {
    for (const VehicleWheel& w : wheels_) {
        // The visual of a detached wheel is no longer moved from here.
        if (Transform* visual = w.transform.get(); visual && !w.detached)
            visual->SetPositionAndRotation(w.position, w.rotation);
    }
}

void RaycastVehicleController::OnCollisionEnter(const Collision& collision) {
    const int wheel = RecordCollision(collision);
    if (wheel < 0) return;
    Detach(wheel);
    NoteWheelDetached();
}

// Does not count the loss, because EnsureVehicle also calls it for wheels that are already off.
// The Bullet wheel keeps its slot so that the indices hold, but its ray shrinks to about a
// millimetre and finds no ground to stand on.
void RaycastVehicleController::Detach(int wheel) {
    VehicleWheel& w = wheels_[static_cast<std::size_t>(wheel)];
    w.detached = true;
    w.isGrounded = false;
    w.motorTorque = 0;
    if (!vehicle_) return;
    btWheelInfo& info = vehicle_->getWheelInfo(wheel);
    info.m_suspensionRestLength1 = 0;
    info.m_maxSuspensionTravelCm = 0;
    info.m_wheelsRadius = 0.001f;
    info.m_engineForce = 0;
}

void RaycastVehicleController::Repair() {
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        wheels_[i].detached = false;
        if (!vehicle_) continue;
        btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(i));
        // Brings back from the setup what Detach shrank; the engine force returns with the next
        // Drive.
        info.m_suspensionRestLength1 = setup_[i].suspensionRestLength;
        info.m_maxSuspensionTravelCm = setup_[i].suspensionRestLength * 100;
        info.m_wheelsRadius = setup_[i].radius;
    }
    ClearDamage();
}

void RaycastVehicleController::ResetCar(bool toCheckpoint) {
    Rigidbody* body = rigidbody();
    if (!body) return;
    // Lifted by half a metre so that the wheels do not start inside the ground.
    Vector3 position = transform()->position() + Vector3::up() * 0.5f;
    Vector3 flat = transform()->forward();
    flat.y = 0;
    // Keeps the heading but levels the car. If it points straight up or down the flattened vector
    // is almost zero and gives no heading, so world forward is used.
    Quaternion rotation = Quaternion::LookRotation(flat.sqrMagnitude() > 1e-6f ? flat : Vector3::forward());
    if (toCheckpoint && resetByCheckpoint() && watchdog().hasCheckpoint()) {
        position = watchdog().checkpointPosition();
        rotation = watchdog().checkpointRotation();
    }
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
    hasLastVelocity_ = false;
    body->MovePosition(position);
    body->MoveRotation(rotation);
    steering().Center();
    // Clears the old spring state, which would otherwise act on the car at its new place.
    if (vehicle_) vehicle_->resetSuspension();
    StartEngine();
}

} // namespace engine
