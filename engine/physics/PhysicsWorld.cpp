// A physics world: its bodies and colliders, their Bullet objects, and the step.
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Compares exactly, with no tolerance, so even a tiny move made by code reaches Bullet.
bool SamePose(Vector3 p, Quaternion q, Vector3 lp, Quaternion lq) { return p == lp && q == lq; }

/// A kinematic body that code did not move this step stands still.
void StopKinematic(btRigidBody& rb) {
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
}

} // namespace

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<BulletParts>()) { SetGravity(Physics::gravity()); }

PhysicsWorld::~PhysicsWorld() {
    // The list is moved out first, so a callback that calls DetachAction does not change the list
    // being walked.
    auto actions = std::move(actions_);
    for (auto& entry : actions) {
        bt_->world.removeAction(entry.action);
        if (entry.onRemoved) entry.onRemoved();
    }
    for (auto& [order, state] : states_) {
        // Bodies leave the Bullet world before states_.clear() frees them, because that world
        // holds plain pointers to them. Components have their world_ cleared so that they do not
        // refer to a destroyed world.
        if (state->inWorld) bt_->world.removeRigidBody(state->object.get());
        if (state->body) {
            state->body->world_ = nullptr;
            state->body->state_ = nullptr;
        }
        if (state->single) state->single->world_ = nullptr;
        for (Collider* c : state->partColliders) c->world_ = nullptr;
    }
    states_.clear();
}

Vector3 PhysicsWorld::gravity() const { return bt_->gravity; }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    // Step calls this each time, so unchanged gravity has to be cheap.
    if (gravity == bt_->gravity) return;
    bt_->gravity = gravity;
    bt_->world.setGravity(ToBt(gravity));
    // Bodies that do not use gravity are held at zero whatever the world's value is.
    for (auto& [order, state] : states_) {
        if (state->body && !state->body->useGravity()) state->object->setGravity(btVector3(0, 0, 0));
    }
}

// ---- membership ------------------------------------------------------------

BodyState* PhysicsWorld::StateOf(const Rigidbody& body) const { return body.world_ == this ? body.state_ : nullptr; }

// Gives the state of a collider that stands on its own. A part of a body has an order but no state
// under it, so the result is null; callers use that to tell the two cases apart.
BodyState* PhysicsWorld::StandaloneOf(const Collider& collider) const {
    if (collider.world_ != this) return nullptr;
    auto it = states_.find(collider.order_);
    return it != states_.end() && it->second->single == &collider ? it->second.get() : nullptr;
}

// The state is registered before BuildBody runs, and the parked velocities are applied after it,
// because BuildBody creates the Bullet object that receives them.
void PhysicsWorld::AddBody(Rigidbody& body) {
    auto state = std::make_unique<BodyState>();
    state->order = NextOrder();
    state->body = &body;
    state->moving = true;
    body.world_ = this;
    body.state_ = state.get();
    // Colliders that stood alone now belong to the body.
    for (Collider* c : body.gameObject()->GetComponentsInChildren<Collider>()) {
        // Triggers keep their own state even under a body, and colliders of a nested body belong
        // to that body.
        if (c->isTrigger() || c->attachedRigidbody() != &body) continue;
        if (BodyState* alone = StandaloneOf(*c)) DestroyState(alone);
        c->world_ = this;
    }
    BodyState& ref = *state;
    states_.emplace(state->order, std::move(state));
    BuildBody(ref);
    ref.object->setLinearVelocity(ToBt(body.pendingVelocity_));
    ref.object->setAngularVelocity(ToBt(body.pendingAngularVelocity_));
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyState* state = StateOf(body);
    if (!state) return;
    body.pendingVelocity_ = FromBt(state->object->getLinearVelocity());
    body.pendingAngularVelocity_ = FromBt(state->object->getAngularVelocity());
    // A copy, because DestroyState frees the state that owns the list.
    std::vector<Collider*> parts = state->partColliders;
    DestroyState(state);
    body.world_ = nullptr;
    body.state_ = nullptr;
    // Its colliders that stay switched on become static ones.
    for (Collider* c : parts) {
        c->world_ = nullptr;
        if (c->isActiveAndEnabled()) AddCollider(*c);
    }
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    if (BodyState* state = StateOf(body)) {
        state->dirty = true;
        anyDirty_ = true;
    }
}

// A solid collider under a body of this world becomes a part of it through a rebuild, and one
// whose active body has not joined yet waits for AddBody. Everything else gets its own Bullet
// object: static for a collider without a body, kinematic for a trigger under one.
void PhysicsWorld::AddCollider(Collider& collider) {
    EnsureOrder(collider);
    Rigidbody* body = collider.attachedRigidbody();
    if (!collider.isTrigger() && body) {
        if (StateOf(*body)) {
            collider.world_ = this;
            // The new part enters the compound at the next RebuildDirty, which runs before a query
            // or a step, so adding several colliders in a row costs one rebuild.
            MarkDirty(*body);
            return;
        }
        // An enabled body that has not joined yet gathers it when it does.
        if (body->enabled() && body->gameObject()->activeInHierarchy() && !body->world_) return;
    }
    auto state = std::make_unique<BodyState>();
    state->order = collider.order_;
    state->single = &collider;
    state->trigger = collider.isTrigger();
    // BuildBody leaves triggers out of the compound, so a trigger under a body has to follow its
    // Transform as a moving object.
    state->moving = body != nullptr && collider.isTrigger();
    collider.world_ = this;
    BodyState& ref = *state;
    states_.emplace(state->order, std::move(state));
    BuildStandalone(ref);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.world_ != this) return;
    DropPairsOf(collider);
    // A standalone state goes at once. A part is only dropped from its body's compound at the next
    // rebuild, so until then the body is marked dirty.
    if (BodyState* alone = StandaloneOf(collider)) {
        DestroyState(alone);
    } else if (Rigidbody* body = collider.attachedRigidbody()) {
        MarkDirty(*body);
    }
    collider.world_ = nullptr;
}

// Leaving and joining again covers changes that alter the collider's kind, such as becoming a
// trigger. The order number survives, since EnsureOrder keeps one issued by this world.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    RemoveCollider(collider);
    AddCollider(collider);
}

// Actions attached to the state go first, because they work on its body; then the body leaves
// Bullet and the state is freed. Neither `state` nor its Bullet body may be used afterwards.
void PhysicsWorld::DestroyState(BodyState* state) {
    for (auto it = actions_.begin(); it != actions_.end();) {
        if (it->state == state) {
            bt_->world.removeAction(it->action);
            // Moved out before the erase, which destroys the entry holding the callback. It is
            // called once Bullet no longer has the action.
            auto onRemoved = std::move(it->onRemoved);
            it = actions_.erase(it);
            if (onRemoved) onRemoved();
        } else {
            ++it;
        }
    }
    Extract(*state);
    states_.erase(state->order);
}

void PhysicsWorld::Insert(BodyState& state) {
    if (state.inWorld) return;
    bt_->world.addRigidBody(state.object.get());
    state.inWorld = true;
    // Adding a dynamic body can hand it the world's gravity, so a body without gravity is set to
    // zero again after the insertion.
    if (state.body && !state.body->useGravity()) state.object->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::Extract(BodyState& state) {
    if (!state.inWorld) return;
    bt_->world.removeRigidBody(state.object.get());
    state.inWorld = false;
}

void PhysicsWorld::DropPairsOf(const Collider& collider) {
    // While contacts are being delivered the order is only queued, so a handler that removes a
    // collider does not alter touching_ in the middle of delivery.
    if (delivering_) {
        droppedWhileDelivering_.push_back(collider.order_);
        return;
    }
    DropPairsOf(collider.order_);
}

void PhysicsWorld::DropPairsOf(std::uint64_t order) {
    std::erase_if(touching_, [order](const Touch& touch) { return touch.key.a == order || touch.key.b == order; });
}

// Turns Bullet's child index into a collider. An index outside the list falls back to the first
// part: with three parts, 1 gives the second, while -1 and 5 give the first. Null means a body
// without colliders.
Collider* PhysicsWorld::ColliderOf(const BodyState& state, int part) const {
    if (state.single) return state.single;
    if (state.partColliders.empty()) return nullptr;
    if (part < 0 || part >= static_cast<int>(state.partColliders.size())) return state.partColliders.front();
    return state.partColliders[static_cast<std::size_t>(part)];
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& body) {
    BodyState* state = StateOf(body);
    if (!state) return nullptr;
    // Applies pending changes first, so the caller sees the current shape and mass. Rebuilds reuse
    // the same btRigidBody, so the pointer holds until the state is destroyed.
    if (state->dirty) RebuildDirty();
    return state->object.get();
}

// Ties an action to a body: when that body's state or the world is destroyed, the action is taken
// out and onRemoved is called. For a body that is not in this world nothing is added, and the
// callback is dropped without being called.
void PhysicsWorld::AttachAction(Rigidbody& body, btActionInterface* action, std::function<void()> onRemoved) {
    BodyState* state = StateOf(body);
    if (!state || !action) return;
    bt_->world.addAction(action);
    actions_.push_back({action, state, std::move(onRemoved)});
}

// Taking an action out by hand does not call onRemoved; that is kept for removals the caller did
// not ask for.
void PhysicsWorld::DetachAction(btActionInterface* action) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->action == action) {
            bt_->world.removeAction(action);
            actions_.erase(it);
            return;
        }
    }
}

// ---- building Bullet objects -------------------------------------------------

void PhysicsWorld::BuildBody(BodyState& state) {
    Rigidbody& body = *state.body;
    Transform* t = body.transform();
    const Quaternion rotation = t->rotation();
    const Quaternion inverse = Quaternion::Inverse(rotation);
    // Bullet treats a body's origin as its centre of mass, so the Bullet pose is the Transform's
    // position plus the rotated offset. PullTransforms undoes this.
    const Vector3 com = t->position() + rotation * body.centerOfMass();

    auto compound = std::make_unique<btCompoundShape>(false);
    std::vector<std::unique_ptr<BuiltShape>> parts;
    std::vector<Collider*> colliders;
    for (Collider* c : body.gameObject()->GetComponentsInChildren<Collider>()) {
        // Colliders of a nested Rigidbody are left out, because they belong to that body.
        if (c->isTrigger() || !c->isActiveAndEnabled() || c->attachedRigidbody() != &body) continue;
        auto built = c->CreateShape(c->transform()->lossyScale(), true);
        // Skipped before anything is appended, so child i of the compound, parts[i] and
        // colliders[i] stay the same collider. ColliderOf relies on that.
        if (!built) continue;
        EnsureOrder(*c);
        c->world_ = this;
        const Vector3 centre = c->transform()->TransformPoint(c->center());
        // The child pose is relative to the centre of mass and the body's rotation. With no
        // rotation, a centre of mass at (10, 1, 0) and a collider centre at (10, 3, 0) give a
        // child offset of (0, 2, 0).
        compound->addChildShape(ToBt(inverse * (centre - com), inverse * c->transform()->rotation()),
                                built->shape.get());
        parts.push_back(std::move(built));
        colliders.push_back(c);
    }

    // The body leaves the world before its shape, mass and flags change, so Insert registers it
    // again with the new bounds and kind.
    Extract(state);
    btCollisionShape* shape = compound.get();
    if (colliders.empty()) {
        if (!state.emptyShape) state.emptyShape = std::make_unique<btEmptyShape>();
        shape = state.emptyShape.get();
    }
    // Bullet takes a mass of 0 as immovable by forces, which is what a kinematic body needs.
    const float mass = body.isKinematic() ? 0.0f : body.mass();
    btVector3 inertia(0, 0, 0);
    if (!body.isKinematic()) {
        if (colliders.empty()) {
            // Without a shape there is nothing to compute inertia from, so it is that of a solid
            // sphere of radius 1: a mass of 5 gives 2 on each axis.
            inertia = btVector3(mass, mass, mass) * 0.4f;
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
        // The computed value is stored even when custom moments replace it on the next line.
        state.autoInertia = FromBt(inertia);
        if (body.customInertia_) inertia = ToBt(body.inertiaMoments_);
    }
    // An existing btRigidBody is kept and refitted. Its velocity survives the rebuild that way,
    // and actions and pointers from BulletBody stay attached to the same object.
    if (!state.object) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        state.object = std::make_unique<btRigidBody>(info);
        state.object->setUserPointer(&state);
    } else {
        state.object->setCollisionShape(shape);
        state.object->setMassProps(mass, inertia);
        state.object->updateInertiaTensor();
    }
    btRigidBody& rb = *state.object;
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    // A kinematic body must not fall asleep, as it is moved from outside. Another body is woken,
    // because its shape or mass may have changed.
    rb.forceActivationState(body.isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Bullet's own damping is off because ApplyDrag does this work; with both on, a body would be
    // slowed twice.
    rb.setDamping(0, 0);
    // A Bullet body has one friction and one restitution, so the first part's material speaks for
    // the whole compound, as its layer does below.
    const PhysicsMaterial material = colliders.empty() ? PhysicsMaterial{} : colliders.front()->material();
    rb.setFriction(material.friction);
    rb.setRestitution(material.bounciness);
    const int k = body.constraints();
    using RC = RigidbodyConstraints;
    // A factor of 0 removes the solver's effect on that axis, and 1 leaves it free.
    rb.setLinearFactor(
        btVector3(k & RC::FreezePositionX ? 0 : 1, k & RC::FreezePositionY ? 0 : 1, k & RC::FreezePositionZ ? 0 : 1));
    rb.setAngularFactor(
        btVector3(k & RC::FreezeRotationX ? 0 : 1, k & RC::FreezeRotationY ? 0 : 1, k & RC::FreezeRotationZ ? 0 : 1));
    rb.setFlags(body.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // The flag only keeps the world from assigning its gravity; a value set earlier would remain
    // without this.
    if (!body.useGravity()) rb.setGravity(btVector3(0, 0, 0));
    rb.setWorldTransform(ToBt(com, rotation));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    state.layer = colliders.empty() ? body.gameObject()->layer() : colliders.front()->gameObject()->layer();
    state.lastPosition = t->position();
    state.lastRotation = t->rotation();
    state.poseVersion = t->worldVersion();

    // The old shapes go only after Bullet lets go of them.
    state.compound = std::move(compound);
    state.parts = std::move(parts);
    state.partColliders = std::move(colliders);
    state.dirty = false;
    Insert(state);
}

void PhysicsWorld::BuildStandalone(BodyState& state) {
    Collider& collider = *state.single;
    Transform* t = collider.transform();
    auto built = collider.CreateShape(t->lossyScale(), false);
    // Out of the world before the shape is replaced, as in BuildBody. The old shape is freed
    // further down, when the body no longer points to it.
    Extract(state);
    btCollisionShape* shape = nullptr;
    if (built) {
        shape = built->shape.get();
    } else {
        if (!state.emptyShape) state.emptyShape = std::make_unique<btEmptyShape>();
        shape = state.emptyShape.get();
    }
    if (!state.object) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        state.object = std::make_unique<btRigidBody>(info);
        state.object->setUserPointer(&state);
    } else {
        state.object->setCollisionShape(shape);
    }
    btRigidBody& rb = *state.object;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // A trigger under a body moves with it and is kinematic; a collider without a body stays
    // static.
    if (state.moving) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    // Contacts are still detected but push nothing, which is what makes this a trigger.
    if (state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    if (state.moving) rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setFriction(collider.material().friction);
    rb.setRestitution(collider.material().bounciness);
    rb.setWorldTransform(ToBt(t->TransformPoint(collider.center()), t->rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    // From here on the state owns the new shape. Moving the unique_ptr does not move the shape, so
    // the pointer given to Bullet stays valid.
    state.parts.clear();
    if (built) state.parts.push_back(std::move(built));
    state.layer = collider.gameObject()->layer();
    state.lastPosition = t->position();
    state.lastRotation = t->rotation();
    state.poseVersion = t->worldVersion();
    state.dirty = false;
    Insert(state);
}

void PhysicsWorld::RebuildDirty() {
    // Queries call this each time: most find nothing to rebuild.
    if (!anyDirty_) return;
    anyDirty_ = false;
    for (auto& [order, state] : states_) {
        if (!state->dirty) continue;
        if (state->body) {
            BuildBody(*state);
        } else {
            BuildStandalone(*state);
        }
    }
}

// ---- stepping ----------------------------------------------------------------

void PhysicsWorld::SyncLayers() {
    // Looks at the current layer of every state, because a change of layer does not mark the body
    // dirty. A compound uses its first part's layer and, without parts, that of the body's own
    // object.
    for (auto& [order, state] : states_) {
        int layer = 0;
        if (state->single) {
            layer = state->single->gameObject()->layer();
        } else {
            layer = state->partColliders.empty() ? state->body->gameObject()->layer()
                                                 : state->partColliders.front()->gameObject()->layer();
        }
        if (layer == state->layer) continue;
        state->layer = layer;
        // Bullet creates the proxy anew, so pairs formed under the old layer go and are tested
        // again under the new one.
        if (state->inWorld) bt_->world.refreshBroadphaseProxy(state->object.get());
    }
}

// Takes the Transform's pose over at once, as a teleport. Recording the pose and its version keeps
// the next PushTransforms from seeing the same move again and giving a kinematic body a velocity
// for it.
void PhysicsWorld::SyncBodyFromTransform(Rigidbody& body) {
    BodyState* state = StateOf(body);
    if (!state) return;
    Transform* t = body.transform();
    const Quaternion rotation = t->rotation();
    btTransform pose = ToBt(t->position() + rotation * body.centerOfMass(), rotation);
    state->object->setWorldTransform(pose);
    state->object->setInterpolationWorldTransform(pose);
    state->object->activate(true);
    state->lastPosition = t->position();
    state->lastRotation = rotation;
    state->poseVersion = t->worldVersion();
}

// Sends poses changed by code to Bullet. The version is compared first because that is cheap;
// position and rotation are read only if it differs. A `dt` of 0 places bodies without deriving a
// velocity.
void PhysicsWorld::PushTransforms(float dt) {
    for (auto& [order, state] : states_) {
        btRigidBody& rb = *state->object;
        if (state->body) {
            Rigidbody& body = *state->body;
            Transform* t = body.transform();
            const std::uint64_t version = t->worldVersion();
            if (version == state->poseVersion) {
                if (body.isKinematic()) StopKinematic(rb);
                continue;
            }
            state->poseVersion = version;
            const Vector3 p = t->position();
            const Quaternion q = t->rotation();
            if (SamePose(p, q, state->lastPosition, state->lastRotation)) {
                if (body.isKinematic()) StopKinematic(rb);
                continue;
            }
            const btTransform target = ToBt(p + q * body.centerOfMass(), q);
            if (body.isKinematic() && dt > 0) {
                btVector3 linear, angular;
                // The velocity is the move divided by the step: 0.1 units in 0.02 s gives 5 units
                // per second. It must be computed before setWorldTransform overwrites the old
                // pose.
                btTransformUtil::calculateVelocity(rb.getWorldTransform(), target, dt, linear, angular);
                rb.setLinearVelocity(linear);
                rb.setAngularVelocity(angular);
            }
            rb.setWorldTransform(target);
            rb.setInterpolationWorldTransform(target);
            // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
            rb.activate(true);
            state->lastPosition = p;
            state->lastRotation = q;
        } else {
            Transform* t = state->single->transform();
            const std::uint64_t version = t->worldVersion();
            if (version == state->poseVersion) continue;
            state->poseVersion = version;
            const Vector3 p = t->position();
            const Quaternion q = t->rotation();
            if (SamePose(p, q, state->lastPosition, state->lastRotation)) continue;
            const btTransform target = ToBt(t->TransformPoint(state->single->center()), q);
            rb.setWorldTransform(target);
            rb.setInterpolationWorldTransform(target);
            state->lastPosition = p;
            state->lastRotation = q;
        }
    }
}

// Keeps the velocities from just before the solver runs, since stepSimulation replaces them with
// the result of the collisions.
void PhysicsWorld::CaptureVelocities() {
    for (auto& [order, state] : states_) {
        state->preVelocity = FromBt(state->object->getLinearVelocity());
        state->preAngularVelocity = FromBt(state->object->getAngularVelocity());
    }
}

void PhysicsWorld::ApplyDrag(float dt) {
    for (auto& [order, state] : states_) {
        if (!state->body || state->body->isKinematic()) continue;
        btRigidBody& rb = *state->object;
        if (!rb.isActive()) continue;
        const Rigidbody& body = *state->body;
        // Drag 0.5 with a step of 0.02 keeps 0.99 of the speed. The lower bound matters for large
        // drag: 100 would give a factor of -1 and reverse the body, so it stops instead.
        if (body.drag() > 0) rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1 - body.drag() * dt));
        btVector3 w = rb.getAngularVelocity();
        if (body.angularDrag() > 0) w *= std::max(0.0f, 1 - body.angularDrag() * dt);
        const btScalar speed = w.length();
        // Scales the whole vector, so the axis of spin is kept: at 20 with a limit of 7 the factor
        // is 0.35.
        if (speed > body.maxAngularVelocity() && speed > 0) w *= body.maxAngularVelocity() / speed;
        rb.setAngularVelocity(w);
    }
}

void PhysicsWorld::PullTransforms() {
    for (auto& [order, state] : states_) {
        // Kinematic bodies are led by their Transforms, and sleeping ones have not moved, so
        // neither is written back.
        if (!state->body || state->body->isKinematic() || !state->object->isActive()) continue;
        Rigidbody& body = *state->body;
        const btTransform& pose = state->object->getWorldTransform();
        const Quaternion q = Quaternion::Normalize(FromBt(pose.getRotation()));
        Transform* t = body.transform();
        // Takes the centre of mass offset off again: a Bullet origin of (3, 5, 0) with an
        // unrotated offset of (0, 1, 0) puts the Transform at (3, 4, 0).
        t->SetPositionAndRotation(FromBt(pose.getOrigin()) - q * body.centerOfMass(), q);
        // Records the pose just written; without this PushTransforms would take it for a move by
        // code and wake the body every step.
        state->lastPosition = t->position();
        state->lastRotation = t->rotation();
        state->poseVersion = t->worldVersion();
    }
}

// Settings, shapes, layers and poses have to reach Bullet before the simulation. Drag comes before
// the velocity capture, so the captured values are those the solver starts from. Touches are
// gathered after the poses have settled and delivered last, so handlers see the finished step.
void PhysicsWorld::Step(float dt) {
    lastDt_ = dt;
    SetGravity(Physics::gravity());
    RebuildDirty();
    SyncLayers();
    PushTransforms(dt);
    ApplyDrag(dt);
    CaptureVelocities();
    // With 0 substeps Bullet advances once by exactly `dt`, without splitting or interpolating;
    // the fixed step is the caller's.
    bt_->world.stepSimulation(dt, 0);
    PullTransforms();
    // Writing a body's Transform also moves its children, such as triggers with a Bullet object of
    // their own. This second push brings them along before touches are gathered.
    PushTransforms(0);
    auto now = GatherTouches();
    Deliver(now);
}

} // namespace engine
