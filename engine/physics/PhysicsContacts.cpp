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

// Needs a state with either a body or a single collider; the body's object wins when both are set.
GameObject* OwnerOf(const BodyState& state) {
    return state.body ? state.body->gameObject() : state.single->gameObject();
}

/// Calls `call` on each enabled component of a live `receiver` that handles
/// `message` (a ContactMessage bit). The components are taken before the
/// first call, into `snapshot` (reused between calls to spare allocations),
/// so one added by a handler hears from the next message on.
template <typename Call>
void SendTo(GameObject* receiver, unsigned message, std::vector<Ref<Component>>& snapshot, Call&& call) {
    // The object's combined mask is tested first, so an object without a handler for this message
    // costs no walk over its components.
    if (!receiver || !(receiver->contactMessages() & message) || !receiver->activeInHierarchy()) return;
    snapshot.clear();
    for (const auto& c : receiver->components()) {
        if (c->contactMessages() & message) snapshot.emplace_back(c.get());
    }
    for (const auto& ref : snapshot) {
        Component* c = ref.get();
        // A handler called earlier in this loop may have disabled or destroyed this component, so
        // its state is checked just before the call.
        if (!c || !c->isActiveAndEnabled()) continue;
        // One handler's standard exception is logged here so that the remaining components still
        // get the message.
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Exception(std::string(c->TypeName()) + " on '" + c->name() + "': " + e.what());
        }
    }
}

// Velocity of a point on a rigid body: linear velocity plus spin crossed with the arm from the
// centre. A spin of (0, 0, 2) at an arm of (3, 0, 0) adds (0, 6, 0). It uses the velocities saved
// before the step, since the solver has already changed the current ones.
Vector3 VelocityAt(const BodyState& s, Vector3 point) {
    const Vector3 com = FromBt(s.object->getWorldTransform().getOrigin());
    return s.preVelocity + Vector3::Cross(s.preAngularVelocity, point - com);
}

void Fill(Collision& c, const BodyState& self, const BodyState& other, Collider* mine, Collider* theirs,
          Vector3 relative) {
    c.collider = theirs;
    c.rigidbody = other.body ? other.body : theirs->attachedRigidbody();
    c.gameObject = OwnerOf(other);
    c.transform = c.gameObject->transform();
    c.thisCollider = mine;
    c.thisRigidbody = self.body;
    c.relativeVelocity = relative;
}

} // namespace

// Builds one Touch for each pair of colliders, even when several manifolds or points belong to
// that pair. gatherIndex_ maps a pair's key to its position in `now`; the final sort moves the
// entries, so the map is of no use after this returns.
std::vector<PhysicsWorld::Touch> PhysicsWorld::GatherTouches() {
    std::vector<Touch> now;
    gatherIndex_.clear();
    const int manifolds = bt_->dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = bt_->dispatcher.getManifoldByIndexInternal(m);
        const BodyState* s0 = StateFromObject(manifold->getBody0());
        const BodyState* s1 = StateFromObject(manifold->getBody1());
        if (!s0 || !s1) continue;
        // Points of one manifold mostly join the same pair: the last one is kept at hand.
        Collider* last0 = nullptr;
        Collider* last1 = nullptr;
        std::size_t index = 0;
        bool listened = false;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            // Manifolds also hold points that are near but not touching: a gap of 0.03 is skipped,
            // while 0.01 or an overlap of -0.005 counts.
            if (p.getDistance() > kTouchDistance) continue;
            Collider* c0 = ColliderOf(*s0, p.m_index0);
            Collider* c1 = ColliderOf(*s1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool zeroFirst = c0->order() < c1->order();
            if (c0 != last0 || c1 != last1) {
                last0 = c0;
                last1 = c1;
                // The lower order always comes first, so the key does not depend on which side
                // Bullet calls body 0. With c0 of order 7 and c1 of order 3, the key is {3, 7},
                // touch.a is c1, and side 0's record is forB.
                const PairKey key{std::min(c0->order(), c1->order()), std::max(c0->order(), c1->order())};
                auto [it, fresh] = gatherIndex_.try_emplace(key, now.size());
                index = it->second;
                if (fresh) {
                    Touch& touch = now.emplace_back();
                    touch.key = key;
                    touch.a = zeroFirst ? c0 : c1;
                    touch.b = zeroFirst ? c1 : c0;
                    touch.trigger = s0->trigger || s1->trigger;
                }
                // Pairs nobody listens to, and trigger pairs, are still kept in `now` so that
                // Enter and Stay can be told apart next step. Only their contact records are left
                // empty.
                listened = !now[index].trigger &&
                           ((OwnerOf(*s0)->contactMessages() | OwnerOf(*s1)->contactMessages()) & kCollisionMessages);
            }
            if (!listened) continue;
            // Looked up by index for each point, because a later emplace_back may move the
            // elements of `now`.
            Touch& touch = now[index];
            const Vector3 normal = FromBt(p.m_normalWorldOnB); // from side 1 towards side 0
            const float impulse = p.getAppliedImpulse();
            ContactPoint on0{FromBt(p.getPositionWorldOnB()), normal, c0, c1, p.getDistance(), impulse};
            ContactPoint on1{FromBt(p.getPositionWorldOnA()), -normal, c1, c0, p.getDistance(), impulse};
            Collision& for0 = zeroFirst ? touch.forA : touch.forB;
            Collision& for1 = zeroFirst ? touch.forB : touch.forA;
            // The first touching point fills both sides' records at once, so relativeVelocity
            // belongs to that point. Later points only add contacts and impulse.
            if (for0.contacts.empty()) {
                const Vector3 relative = VelocityAt(*s1, on0.point) - VelocityAt(*s0, on0.point);
                Fill(for0, *s0, *s1, c0, c1, relative);
                Fill(for1, *s1, *s0, c1, c0, -relative);
            }
            for0.contacts.push_back(on0);
            // The normal points towards side 0, so the impulse is added there and subtracted for
            // side 1, which keeps the two totals equal and opposite.
            for0.impulse += normal * impulse;
            for1.contacts.push_back(on1);
            for1.impulse -= normal * impulse;
        }
    }
    std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    return now;
}

// Compares this step's pairs with those in touching_, queues the messages, sends them, then stores
// `now` as the new touching_. `now` must be sorted by key, and its contents are moved away.
// Messages hold pointers into both lists, so neither may grow before sending ends.
void PhysicsWorld::Deliver(std::vector<Touch>& now) {
    enum class Kind { Enter, Stay, Exit };
    // Messages point into `now` and `previous`, two lists no handler can reach:
    // a pair dropped by a handler leaves the world's pairs after delivery.
    struct Message {
        Kind kind;
        Touch* touch;
    };
    std::vector<Touch> previous = std::move(touching_);
    touching_.clear();
    // Both lists are sorted by key: one merge gives the messages in key order.
    std::vector<Message> messages;
    messages.reserve(now.size() + previous.size());
    auto exitOf = [&messages](Touch& touch) {
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        // A pair that ended because a collider was destroyed or switched off gets no exit message.
        if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) messages.push_back({Kind::Exit, &touch});
    };
    auto old = previous.begin();
    // With previous keys {1,2} and {1,4} and current keys {1,3} and {1,4}, this yields Exit {1,2},
    // Enter {1,3}, Stay {1,4}. Whatever remains in `previous` afterwards has ended too.
    for (Touch& touch : now) {
        while (old != previous.end() && old->key < touch.key) exitOf(*old++);
        const bool stays = old != previous.end() && old->key == touch.key;
        if (stays) ++old;
        messages.push_back({stays ? Kind::Stay : Kind::Enter, &touch});
    }
    while (old != previous.end()) exitOf(*old++);

    std::vector<Ref<Component>> snapshot;
    delivering_ = true;
    for (Message& message : messages) {
        Touch& touch = *message.touch;
        Collider* a = touch.a.get();
        Collider* b = touch.b.get();
        // Handlers of an earlier message may have destroyed either collider since the list was
        // built.
        if (!a || !b) continue;
        if (touch.trigger) {
            // When both are triggers, `a`, the one with the lower order, plays the trigger and `b`
            // the other side.
            Collider* trigger = a->isTrigger() ? a : b;
            Collider* other = trigger == a ? b : a;
            const unsigned bit = message.kind == Kind::Enter  ? kTriggerEnter
                                 : message.kind == Kind::Stay ? kTriggerStay
                                                              : kTriggerExit;
            auto call = [&](Component& c, Collider& arg) {
                if (message.kind == Kind::Enter) c.OnTriggerEnter(arg);
                if (message.kind == Kind::Stay) c.OnTriggerStay(arg);
                if (message.kind == Kind::Exit) c.OnTriggerExit(arg);
            };
            Ref<Collider> triggerRef(trigger), otherRef(other);
            SendTo(trigger->gameObject(), bit, snapshot, [&](Component& c) {
                if (otherRef) call(c, *otherRef.get());
            });
            // The handlers on the trigger's object have just run, so both colliders are checked
            // again before `other` is used.
            if (!triggerRef || !otherRef) continue;
            GameObject* otherObject = other->gameObject();
            Rigidbody* otherBody = other->attachedRigidbody();
            SendTo(otherObject, bit, snapshot, [&](Component& c) {
                if (triggerRef) call(c, *triggerRef.get());
            });
            // A collider may sit on a child of its body's object. The body's object then hears the
            // message too, and the test keeps a shared object from hearing it twice.
            if (otherBody && otherBody->gameObject() != otherObject) {
                SendTo(otherBody->gameObject(), bit, snapshot, [&](Component& c) {
                    if (triggerRef) call(c, *triggerRef.get());
                });
            }
            continue;
        }
        // Neither record was filled, which means that no collision handler was present when the
        // pair was gathered.
        if (!touch.forA.collider && !touch.forB.collider) continue;
        const unsigned bit = message.kind == Kind::Enter  ? kCollisionEnter
                             : message.kind == Kind::Stay ? kCollisionStay
                                                          : kCollisionExit;
        Ref<Collider> refA(a), refB(b);
        auto send = [&](Collision& collision) {
            if (!refA || !refB || !collision.collider) return;
            GameObject* receiver =
                collision.thisRigidbody ? collision.thisRigidbody->gameObject() : collision.thisCollider->gameObject();
            SendTo(receiver, bit, snapshot, [&](Component& c) {
                // Checked before each component, as the previous one may have destroyed a collider
                // that the record points to.
                if (!refA || !refB) return;
                if (message.kind == Kind::Enter) c.OnCollisionEnter(collision);
                if (message.kind == Kind::Stay) c.OnCollisionStay(collision);
                if (message.kind == Kind::Exit) c.OnCollisionExit(collision);
            });
        };
        if (message.kind == Kind::Exit) {
            // No contact left: the record names the two sides only.
            for (Collision* side : {&touch.forA, &touch.forB}) {
                // An exit reuses the record from the last step in which the pair touched, so its
                // old contact data has to be wiped.
                side->contacts.clear();
                side->impulse = Vector3::zero();
                side->relativeVelocity = Vector3::zero();
            }
        }
        send(touch.forA);
        send(touch.forB);
    }
    delivering_ = false;
    // The new list goes in before the queued drops are applied, so that colliders dropped by
    // handlers also lose their pairs from this step.
    touching_ = std::move(now);
    for (std::uint64_t order : droppedWhileDelivering_) DropPairsOf(order);
    droppedWhileDelivering_.clear();
}

} // namespace engine
