// Contacts and triggers of a physics world: the touching pairs after a step, and the
// enter, stay and exit messages delivered to their objects.
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Manifold points closer than this count as touching (metres): Bullet's
// contact margin, so a contact is reported in the step that first sees it,
// with the velocities from before that step.
constexpr float kTouchDistance = 0.02f;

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
            const Vector3 normal = FromBt(p.m_normalWorldOnB); // from side 1 towards side 0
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
    // Messages point into `now` and `previous`, two maps no handler can reach:
    // a pair dropped by a handler leaves the world's pairs after delivery.
    struct Message {
        Kind kind;
        PairKey key;
        Touch* touch;
    };
    std::map<PairKey, Touch> previous = std::move(touching_);
    touching_.clear();
    std::vector<Message> messages;
    messages.reserve(now.size() + previous.size());
    for (auto& [key, touch] : now) {
        messages.push_back({previous.count(key) ? Kind::Stay : Kind::Enter, key, &touch});
    }
    for (auto& [key, touch] : previous) {
        if (now.count(key)) continue;
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        messages.push_back({Kind::Exit, key, &touch});
    }
    std::stable_sort(messages.begin(), messages.end(),
                     [](const Message& x, const Message& y) { return x.key < y.key; });
    delivering_ = true;
    for (Message& message : messages) {
        Touch& touch = *message.touch;
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        if (!a || !b) continue;
        if (touch.trigger) {
            Collider* trigger = a->isTrigger() ? a : b;
            Collider* other = trigger == a ? b : a;
            auto call = [&](Component& c, Collider& arg) {
                if (message.kind == Kind::Enter) c.OnTriggerEnter(arg);
                if (message.kind == Kind::Stay) c.OnTriggerStay(arg);
                if (message.kind == Kind::Exit) c.OnTriggerExit(arg);
            };
            Ref<Collider> triggerRef(trigger), otherRef(other);
            SendTo(trigger->gameObject(), [&](Component& c) {
                if (otherRef) call(c, *otherRef.get());
            });
            if (!triggerRef || !otherRef) continue;
            GameObject* otherObject = other->gameObject();
            Rigidbody* otherBody = other->attachedRigidbody();
            SendTo(otherObject, [&](Component& c) {
                if (triggerRef) call(c, *triggerRef.get());
            });
            if (otherBody && otherBody->gameObject() != otherObject) {
                SendTo(otherBody->gameObject(), [&](Component& c) {
                    if (triggerRef) call(c, *triggerRef.get());
                });
            }
            continue;
        }
        Ref<Collider> refA(a), refB(b);
        auto send = [&](Collision& collision) {
            if (!refA || !refB || !collision.collider) return;
            GameObject* receiver =
                collision.thisRigidbody ? collision.thisRigidbody->gameObject() : collision.thisCollider->gameObject();
            SendTo(receiver, [&](Component& c) {
                if (!refA || !refB) return;
                if (message.kind == Kind::Enter) c.OnCollisionEnter(collision);
                if (message.kind == Kind::Stay) c.OnCollisionStay(collision);
                if (message.kind == Kind::Exit) c.OnCollisionExit(collision);
            });
        };
        if (message.kind == Kind::Exit) {
            // No contact left: the record names the two sides only.
            for (Collision* side : {&touch.forA, &touch.forB}) {
                side->contacts.clear();
                side->impulse = Vector3::zero();
                side->relativeVelocity = Vector3::zero();
            }
        }
        send(touch.forA);
        send(touch.forB);
    }
    delivering_ = false;
    touching_ = std::move(now);
    for (std::uint64_t order : droppedWhileDelivering_) DropPairsOf(order);
    droppedWhileDelivering_.clear();
}

} // namespace engine
