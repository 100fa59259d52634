#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// One raw hit of a ray or sweep; `point` is set by sweeps only.
struct RawHit {
    const btCollisionObject* object;
    int part;
    btScalar fraction;
    btVector3 normal;
    btVector3 point;
};

namespace {

// Manifold points closer than this count as touching (metres): Bullet's
// contact margin, so a contact is reported in the step that first sees it,
// with the velocities from before that step.
constexpr float kTouchDistance = 0.02f;

BodyState* StateFromObject(const btCollisionObject* object) {
    return object ? static_cast<BodyState*>(object->getUserPointer()) : nullptr;
}

// Broad-phase filter: the layer matrix, no trigger-trigger or static-static
// pairs, and no pair between a body and a trigger riding on it.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BodyState* s0 = StateFromObject(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const BodyState* s1 = StateFromObject(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!s0 || !s1) return true;
        if (s0->trigger && s1->trigger) return false;
        if (!s0->moving && !s1->moving) return false;
        // Kinematic and static colliders push nothing: only triggers care.
        if (!Dynamic(*s0) && !Dynamic(*s1) && !s0->trigger && !s1->trigger) return false;
        if (RidesOn(*s0, *s1) || RidesOn(*s1, *s0)) return false;
        return PhysicsLayers::Collides(s0->layer, s1->layer);
    }
    static bool Dynamic(const BodyState& s) { return s.body && !s.body->isKinematic(); }
    static bool RidesOn(const BodyState& trigger, const BodyState& other) {
        return trigger.single && other.body && trigger.single->attachedRigidbody() == other.body;
    }
};

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

// Collect every hit and keep the search going to the end of the ray. For a
// compound, Bullet reports the child index as the triangle index.
struct AllRayHits final : btCollisionWorld::RayResultCallback {
    std::vector<RawHit> hits;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        hits.push_back({r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                        r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                        btVector3(0, 0, 0)});
        return m_closestHitFraction;
    }
};

struct AllSweepHits final : btCollisionWorld::ConvexResultCallback {
    std::vector<RawHit> hits;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        hits.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                        r.m_hitFraction,
                        WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                        r.m_hitPointLocal});
        return m_closestHitFraction;
    }
};

struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    explicit OverlapHits(const btCollisionObject* query) : query_(query) {}
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        if (w0->getCollisionObject() == query_) {
            hits.emplace_back(w1->getCollisionObject(), index1);
        } else {
            hits.emplace_back(w0->getCollisionObject(), index0);
        }
        return 0;
    }

private:
    const btCollisionObject* query_;
};

bool SamePose(Vector3 p, Quaternion q, Vector3 lp, Quaternion lq) { return p == lp && q == lq; }

GameObject* OwnerOf(const BodyState& state) {
    return state.body ? state.body->gameObject() : state.single->gameObject();
}

template <typename Call>
void SendTo(GameObject* receiver, Call&& call) {
    if (!receiver || !receiver->activeInHierarchy()) return;
    std::vector<Ref<Component>> snapshot;
    for (const auto& c : receiver->components()) snapshot.emplace_back(c.get());
    for (const auto& ref : snapshot) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Exception(std::string(c->TypeName()) + " on '" + c->name() + "': " + e.what());
        }
    }
}

} // namespace

struct BulletParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    Vector3 gravity{0, -9.81f, 0};

    BulletParts() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBt(gravity));
    }
};

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<BulletParts>()) { SetGravity(Physics::gravity()); }

PhysicsWorld::~PhysicsWorld() {
    auto actions = std::move(actions_);
    for (auto& entry : actions) {
        bt_->world.removeAction(entry.action);
        if (entry.onRemoved) entry.onRemoved();
    }
    for (auto& [order, state] : states_) {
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
    if (gravity == bt_->gravity) return;
    bt_->gravity = gravity;
    bt_->world.setGravity(ToBt(gravity));
    for (auto& [order, state] : states_) {
        if (state->body && !state->body->useGravity()) state->object->setGravity(btVector3(0, 0, 0));
    }
}

// ---- membership ------------------------------------------------------------

BodyState* PhysicsWorld::StateOf(const Rigidbody& body) const { return body.world_ == this ? body.state_ : nullptr; }

BodyState* PhysicsWorld::StandaloneOf(const Collider& collider) const {
    if (collider.world_ != this) return nullptr;
    auto it = states_.find(collider.order_);
    return it != states_.end() && it->second->single == &collider ? it->second.get() : nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    auto state = std::make_unique<BodyState>();
    state->order = NextOrder();
    state->body = &body;
    state->moving = true;
    body.world_ = this;
    body.state_ = state.get();
    // Colliders that stood alone now belong to the body.
    for (Collider* c : body.gameObject()->GetComponentsInChildren<Collider>()) {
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
    if (BodyState* state = StateOf(body)) state->dirty = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.order_ == 0) collider.order_ = NextOrder();
    Rigidbody* body = collider.attachedRigidbody();
    if (!collider.isTrigger() && body) {
        if (StateOf(*body)) {
            collider.world_ = this;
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
    state->moving = body != nullptr && collider.isTrigger();
    collider.world_ = this;
    BodyState& ref = *state;
    states_.emplace(state->order, std::move(state));
    BuildStandalone(ref);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.world_ != this) return;
    DropPairsOf(collider);
    if (BodyState* alone = StandaloneOf(collider)) {
        DestroyState(alone);
    } else if (Rigidbody* body = collider.attachedRigidbody()) {
        MarkDirty(*body);
    }
    collider.world_ = nullptr;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    RemoveCollider(collider);
    AddCollider(collider);
}

void PhysicsWorld::DestroyState(BodyState* state) {
    for (auto it = actions_.begin(); it != actions_.end();) {
        if (it->state == state) {
            bt_->world.removeAction(it->action);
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
    if (state.body && !state.body->useGravity()) state.object->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::Extract(BodyState& state) {
    if (!state.inWorld) return;
    bt_->world.removeRigidBody(state.object.get());
    state.inWorld = false;
}

void PhysicsWorld::DropPairsOf(const Collider& collider) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.a == collider.order_ || it->first.b == collider.order_) {
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
}

Collider* PhysicsWorld::ColliderOf(const BodyState& state, int part) const {
    if (state.single) return state.single;
    if (state.partColliders.empty()) return nullptr;
    if (part < 0 || part >= static_cast<int>(state.partColliders.size())) return state.partColliders.front();
    return state.partColliders[static_cast<std::size_t>(part)];
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& body) {
    BodyState* state = StateOf(body);
    if (!state) return nullptr;
    if (state->dirty) RebuildDirty();
    return state->object.get();
}

void PhysicsWorld::AttachAction(Rigidbody& body, btActionInterface* action, std::function<void()> onRemoved) {
    BodyState* state = StateOf(body);
    if (!state || !action) return;
    bt_->world.addAction(action);
    actions_.push_back({action, state, std::move(onRemoved)});
}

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
    const Vector3 com = t->position() + rotation * body.centerOfMass();

    auto compound = std::make_unique<btCompoundShape>(false);
    std::vector<std::unique_ptr<BuiltShape>> parts;
    std::vector<Collider*> colliders;
    for (Collider* c : body.gameObject()->GetComponentsInChildren<Collider>()) {
        if (c->isTrigger() || !c->isActiveAndEnabled() || c->attachedRigidbody() != &body) continue;
        auto built = c->CreateShape(c->transform()->lossyScale(), true);
        if (!built) continue;
        if (c->order_ == 0) c->order_ = NextOrder();
        c->world_ = this;
        const Vector3 centre = c->transform()->TransformPoint(c->center());
        compound->addChildShape(ToBt(inverse * (centre - com), inverse * c->transform()->rotation()),
                                built->shape.get());
        parts.push_back(std::move(built));
        colliders.push_back(c);
    }

    Extract(state);
    btCollisionShape* shape = compound.get();
    if (colliders.empty()) {
        if (!state.emptyShape) state.emptyShape = std::make_unique<btEmptyShape>();
        shape = state.emptyShape.get();
    }
    const float mass = body.isKinematic() ? 0.0f : body.mass();
    btVector3 inertia(0, 0, 0);
    if (!body.isKinematic()) {
        if (colliders.empty()) {
            inertia = btVector3(mass, mass, mass) * 0.4f;
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
        state.autoInertia = FromBt(inertia);
        if (body.customInertia_) inertia = ToBt(body.inertiaMoments_);
    }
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
    rb.forceActivationState(body.isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDamping(0, 0);
    const PhysicsMaterial material = colliders.empty() ? PhysicsMaterial{} : colliders.front()->material();
    rb.setFriction(material.friction);
    rb.setRestitution(material.bounciness);
    const int k = body.constraints();
    using RC = RigidbodyConstraints;
    rb.setLinearFactor(btVector3(k & RC::FreezePositionX ? 0 : 1, k & RC::FreezePositionY ? 0 : 1,
                                 k & RC::FreezePositionZ ? 0 : 1));
    rb.setAngularFactor(btVector3(k & RC::FreezeRotationX ? 0 : 1, k & RC::FreezeRotationY ? 0 : 1,
                                  k & RC::FreezeRotationZ ? 0 : 1));
    rb.setFlags(body.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (!body.useGravity()) rb.setGravity(btVector3(0, 0, 0));
    rb.setWorldTransform(ToBt(com, rotation));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    state.layer = colliders.empty() ? body.gameObject()->layer() : colliders.front()->gameObject()->layer();
    state.lastPosition = t->position();
    state.lastRotation = t->rotation();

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
    if (state.moving) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    if (state.moving) rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setFriction(collider.material().friction);
    rb.setRestitution(collider.material().bounciness);
    rb.setWorldTransform(ToBt(t->TransformPoint(collider.center()), t->rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    state.parts.clear();
    if (built) state.parts.push_back(std::move(built));
    state.layer = collider.gameObject()->layer();
    state.lastPosition = t->position();
    state.lastRotation = t->rotation();
    state.dirty = false;
    Insert(state);
}

void PhysicsWorld::RebuildDirty() {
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
        if (state->inWorld) bt_->world.refreshBroadphaseProxy(state->object.get());
    }
}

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
}

void PhysicsWorld::PushTransforms(float dt) {
    for (auto& [order, state] : states_) {
        btRigidBody& rb = *state->object;
        if (state->body) {
            Rigidbody& body = *state->body;
            Transform* t = body.transform();
            const Vector3 p = t->position();
            const Quaternion q = t->rotation();
            if (SamePose(p, q, state->lastPosition, state->lastRotation)) {
                if (body.isKinematic()) {
                    rb.setLinearVelocity(btVector3(0, 0, 0));
                    rb.setAngularVelocity(btVector3(0, 0, 0));
                }
                continue;
            }
            const btTransform target = ToBt(p + q * body.centerOfMass(), q);
            if (body.isKinematic() && dt > 0) {
                btVector3 linear, angular;
                btTransformUtil::calculateVelocity(rb.getWorldTransform(), target, dt, linear, angular);
                rb.setLinearVelocity(linear);
                rb.setAngularVelocity(angular);
            }
            rb.setWorldTransform(target);
            rb.setInterpolationWorldTransform(target);
            rb.activate(true);
            state->lastPosition = p;
            state->lastRotation = q;
        } else {
            Transform* t = state->single->transform();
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
        if (body.drag() > 0) rb.setLinearVelocity(rb.getLinearVelocity() * std::max(0.0f, 1 - body.drag() * dt));
        btVector3 w = rb.getAngularVelocity();
        if (body.angularDrag() > 0) w *= std::max(0.0f, 1 - body.angularDrag() * dt);
        const btScalar speed = w.length();
        if (speed > body.maxAngularVelocity() && speed > 0) w *= body.maxAngularVelocity() / speed;
        rb.setAngularVelocity(w);
    }
}

void PhysicsWorld::PullTransforms() {
    for (auto& [order, state] : states_) {
        if (!state->body || state->body->isKinematic() || !state->object->isActive()) continue;
        Rigidbody& body = *state->body;
        const btTransform& pose = state->object->getWorldTransform();
        const Quaternion q = Quaternion::Normalize(FromBt(pose.getRotation()));
        Transform* t = body.transform();
        t->SetPositionAndRotation(FromBt(pose.getOrigin()) - q * body.centerOfMass(), q);
        state->lastPosition = t->position();
        state->lastRotation = t->rotation();
    }
}

void PhysicsWorld::Step(float dt) {
    lastDt_ = dt;
    SetGravity(Physics::gravity());
    RebuildDirty();
    SyncLayers();
    PushTransforms(dt);
    ApplyDrag(dt);
    CaptureVelocities();
    bt_->world.stepSimulation(dt, 0);
    PullTransforms();
    PushTransforms(0);
    auto now = GatherTouches();
    Deliver(now);
}

// ---- contacts ----------------------------------------------------------------

std::map<PhysicsWorld::PairKey, PhysicsWorld::Touch> PhysicsWorld::GatherTouches() {
    std::map<PairKey, Touch> now;
    const int manifolds = bt_->dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = bt_->dispatcher.getManifoldByIndexInternal(m);
        const BodyState* s0 = StateFromObject(manifold->getBody0());
        const BodyState* s1 = StateFromObject(manifold->getBody1());
        if (!s0 || !s1) continue;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            if (p.getDistance() > kTouchDistance) continue;
            Collider* c0 = ColliderOf(*s0, p.m_index0);
            Collider* c1 = ColliderOf(*s1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool zeroFirst = c0->order() < c1->order();
            const PairKey key{std::min(c0->order(), c1->order()), std::max(c0->order(), c1->order())};
            auto [it, fresh] = now.try_emplace(key);
            Touch& touch = it->second;
            if (fresh) {
                touch.a = zeroFirst ? c0 : c1;
                touch.b = zeroFirst ? c1 : c0;
                touch.trigger = s0->trigger || s1->trigger;
            }
            if (touch.trigger) continue;
            const Vector3 normal = FromBt(p.m_normalWorldOnB);   // from side 1 towards side 0
            const float impulse = p.getAppliedImpulse();
            ContactPoint on0{FromBt(p.getPositionWorldOnB()), normal, c0, c1, p.getDistance(), impulse};
            ContactPoint on1{FromBt(p.getPositionWorldOnA()), -normal, c1, c0, p.getDistance(), impulse};
            Collision& for0 = zeroFirst ? touch.forA : touch.forB;
            Collision& for1 = zeroFirst ? touch.forB : touch.forA;
            if (for0.contacts.empty()) {
                auto velocityAt = [](const BodyState& s, Vector3 point) {
                    const Vector3 com = FromBt(s.object->getWorldTransform().getOrigin());
                    return s.preVelocity + Vector3::Cross(s.preAngularVelocity, point - com);
                };
                const Vector3 relative = velocityAt(*s1, on0.point) - velocityAt(*s0, on0.point);
                auto fill = [](Collision& c, const BodyState& self, const BodyState& other, Collider* mine,
                               Collider* theirs, Vector3 rel) {
                    c.collider = theirs;
                    c.rigidbody = other.body ? other.body : theirs->attachedRigidbody();
                    c.gameObject = OwnerOf(other);
                    c.transform = c.gameObject->transform();
                    c.thisCollider = mine;
                    c.thisRigidbody = self.body;
                    c.relativeVelocity = rel;
                };
                fill(for0, *s0, *s1, c0, c1, relative);
                fill(for1, *s1, *s0, c1, c0, -relative);
            }
            for0.contacts.push_back(on0);
            for0.impulse += normal * impulse;
            for1.contacts.push_back(on1);
            for1.impulse -= normal * impulse;
        }
    }
    return now;
}

void PhysicsWorld::Deliver(std::map<PairKey, Touch>& now) {
    enum class Kind { Enter, Stay, Exit };
    struct Message {
        Kind kind;
        Touch touch;
    };
    std::vector<Message> messages;
    for (auto& [key, touch] : now) {
        messages.push_back({touching_.count(key) ? Kind::Stay : Kind::Enter, touch});
    }
    for (auto& [key, touch] : touching_) {
        if (now.count(key)) continue;
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        messages.push_back({Kind::Exit, touch});
    }
    std::stable_sort(messages.begin(), messages.end(), [](const Message& x, const Message& y) {
        const PairKey kx{x.touch.a.get()->order(), x.touch.b.get()->order()};
        const PairKey ky{y.touch.a.get()->order(), y.touch.b.get()->order()};
        return kx < ky;
    });
    touching_ = std::move(now);

    for (Message& message : messages) {
        Collider* a = message.touch.a.get();
        Collider* b = message.touch.b.get();
        if (!a || !b) continue;
        if (message.touch.trigger) {
            Collider* trigger = a->isTrigger() ? a : b;
            Collider* other = trigger == a ? b : a;
            auto call = [&](Component& c, Collider& arg) {
                if (message.kind == Kind::Enter) c.OnTriggerEnter(arg);
                if (message.kind == Kind::Stay) c.OnTriggerStay(arg);
                if (message.kind == Kind::Exit) c.OnTriggerExit(arg);
            };
            Ref<Collider> triggerRef(trigger), otherRef(other);
            SendTo(trigger->gameObject(), [&](Component& c) { if (otherRef) call(c, *otherRef.get()); });
            if (!triggerRef || !otherRef) continue;
            GameObject* otherObject = other->gameObject();
            Rigidbody* otherBody = other->attachedRigidbody();
            SendTo(otherObject, [&](Component& c) { if (triggerRef) call(c, *triggerRef.get()); });
            if (otherBody && otherBody->gameObject() != otherObject) {
                SendTo(otherBody->gameObject(), [&](Component& c) { if (triggerRef) call(c, *triggerRef.get()); });
            }
            continue;
        }
        Ref<Collider> refA(a), refB(b);
        auto send = [&](Collision& collision) {
            if (!refA || !refB || !collision.collider) return;
            GameObject* receiver = collision.thisRigidbody ? collision.thisRigidbody->gameObject()
                                                           : collision.thisCollider->gameObject();
            SendTo(receiver, [&](Component& c) {
                if (!refA || !refB) return;
                if (message.kind == Kind::Enter) c.OnCollisionEnter(collision);
                if (message.kind == Kind::Stay) c.OnCollisionStay(collision);
                if (message.kind == Kind::Exit) c.OnCollisionExit(collision);
            });
        };
        if (message.kind == Kind::Exit) {
            // No contact left: the record names the two sides only.
            for (Collision* side : {&message.touch.forA, &message.touch.forB}) {
                side->contacts.clear();
                side->impulse = Vector3::zero();
                side->relativeVelocity = Vector3::zero();
            }
        }
        send(message.touch.forA);
        send(message.touch.forB);
    }
}

// ---- queries -----------------------------------------------------------------

std::vector<RaycastHit> PhysicsWorld::NearestPerCollider(const std::vector<RawHit>& raw, Vector3 origin, Vector3 unit,
                                                         float reach, std::uint32_t layerMask, bool hitTriggers,
                                                         bool pointsGiven) const {
    std::map<std::uint64_t, RaycastHit> nearest;
    for (const auto& h : raw) {
        const BodyState* state = StateFromObject(h.object);
        if (!state) continue;
        Collider* collider = ColliderOf(*state, h.part);
        if (!collider || (collider->isTrigger() && !hitTriggers)) continue;
        if (!((layerMask >> collider->gameObject()->layer()) & 1u)) continue;
        const float distance = h.fraction * reach;
        auto it = nearest.find(collider->order());
        if (it != nearest.end() && it->second.distance <= distance) continue;
        RaycastHit hit;
        hit.point = pointsGiven ? FromBt(h.point) : origin + unit * distance;
        hit.normal = FromBt(h.normal).normalized();
        hit.distance = distance;
        hit.collider = collider;
        hit.rigidbody = collider->attachedRigidbody();
        hit.transform = collider->transform();
        nearest[collider->order()] = hit;
    }
    std::vector<RaycastHit> hits;
    for (auto& [order, hit] : nearest) hits.push_back(hit);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, bool hitTriggers) {
    RebuildDirty();
    const float length = direction.magnitude();
    if (length <= 1e-6f || !(maxDistance > 0)) return {};
    const Vector3 unit = direction / length;
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const Vector3 to = origin + unit * reach;
    AllRayHits callback;
    bt_->world.rayTest(ToBt(origin), ToBt(to), callback);
    return NearestPerCollider(callback.hits, origin, unit, reach, layerMask, hitTriggers, false);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    RebuildDirty();
    const float length = direction.magnitude();
    if (length <= 1e-6f || !(maxDistance > 0) || !(radius > 0)) return {};
    const Vector3 unit = direction / length;
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * reach));
    AllSweepHits callback;
    bt_->world.convexSweepTest(&sphere, from, to, callback);
    return NearestPerCollider(callback.hits, origin, unit, reach, layerMask, hitTriggers, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                   bool hitTriggers) {
    RebuildDirty();
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapHits callback(&query);
    bt_->world.contactTest(&query, callback);
    std::map<std::uint64_t, Collider*> found;
    for (const auto& [object, part] : callback.hits) {
        const BodyState* state = StateFromObject(object);
        if (!state) continue;
        Collider* collider = ColliderOf(*state, part);
        if (!collider || (collider->isTrigger() && !hitTriggers)) continue;
        if (!((layerMask >> collider->gameObject()->layer()) & 1u)) continue;
        found[collider->order()] = collider;
    }
    std::vector<Collider*> out;
    for (auto& [order, c] : found) out.push_back(c);
    return out;
}

btRigidBody* PhysicsWorld::CastWheelRay(Vector3 from, Vector3 to, const Rigidbody* self, int layer, RaycastHit& hit) {
    AllRayHits callback;
    bt_->world.rayTest(ToBt(from), ToBt(to), callback);
    const BodyState* selfState = self ? StateOf(*self) : nullptr;
    const RawHit* best = nullptr;
    Collider* bestCollider = nullptr;
    for (const auto& h : callback.hits) {
        const BodyState* state = StateFromObject(h.object);
        if (!state || state == selfState || state->trigger) continue;
        Collider* collider = ColliderOf(*state, h.part);
        if (!collider || !PhysicsLayers::Collides(layer, collider->gameObject()->layer())) continue;
        if (best && best->fraction <= h.fraction) continue;
        best = &h;
        bestCollider = collider;
    }
    if (!best) return nullptr;
    const Vector3 span = to - from;
    hit.distance = best->fraction * span.magnitude();
    hit.point = from + span * best->fraction;
    hit.normal = FromBt(best->normal).normalized();
    hit.collider = bestCollider;
    hit.rigidbody = bestCollider->attachedRigidbody();
    hit.transform = bestCollider->transform();
    return StateFromObject(best->object)->object.get();
}

} // namespace engine
