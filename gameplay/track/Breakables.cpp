/*
 * Runs props that break into pieces and crates whose blast reaches their neighbours. A
 * BreakManager drives its BreakObj pieces from a coroutine: each is switched on, pushed by its
 * body and later put back at its stored rest pose, and the piece's isBreaking flag keeps a second
 * break from starting meanwhile. BoxObject goes through PhysicHelper instead, and its nested
 * contacts share one set through g_chain to tell which objects were already handed on. The last
 * part reads both types from map settings and can cut pieces out of a plain box.
 */
#include "gameplay/track/Breakables.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "gameplay/GameLayers.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/TrackObjectTypes.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

/// Squared length below which the given explosion centre counts as none.
constexpr float kNoCentreSquared = 1e-10f;

/// The contact objects handed on in the chain that is running (none outside one).
std::set<const ContactObject*>* g_chain = nullptr;

} // namespace

// ---- BreakObj -------------------------------------------------------------------------

void BreakObj::Awake() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody>();
}

// Also clears isBreaking, which is what allows the piece to be released again. A piece without a
// body is left exactly as it is, active state included.
void BreakObj::Reset(bool active) {
    if (!rigid) return;
    isBreaking = false;
    rigid->SetUseGravity(false);
    rigid->SetIsKinematic(true);
    rigid->ResetCenterOfMass();
    rigid->ResetInertiaTensor();
    transform()->SetLocalPosition(defaultLocalPosition);
    transform()->SetLocalEulerAngles(defaultLocalRotation);
    gameObject()->SetActive(active);
}

engine::Routine BreakObj::AddExplosionForce(engine::Vector3 centre, float force, float radius, float mass,
                                            bool gravity) {
    engine::Ref<engine::Rigidbody> body = rigid;
    if (!body || isBreaking) co_return;
    // The body has to stop being kinematic before the force is applied, because a kinematic body
    // does not respond to forces.
    body->SetIsKinematic(false);
    body->SetUseGravity(gravity);
    body->SetMass(mass);
    body->SetInterpolate(true);
    // The limit is on the squared length, so a centre less than 0.00001 from the world origin is
    // replaced by the piece's own position.
    const engine::Vector3 from = centre.sqrMagnitude() < kNoCentreSquared ? transform()->position() : centre;
    body->AddExplosionForce(force, from, radius);
    // From here until Reset, further releases of this piece return at once and BreakRoutine
    // refuses to start.
    isBreaking = true;
    co_await engine::WaitForEndOfFrame{};
}

// ---- BreakManager ---------------------------------------------------------------------

void BreakManager::Awake() {
    // A list that was already filled, by placement or by AddComponentToChildren, is kept, so no
    // piece is entered twice.
    if (!breakObjs.empty()) return;
    for (BreakObj* piece : gameObject()->GetComponentsInChildren<BreakObj>(true)) breakObjs.emplace_back(piece);
}

void BreakManager::OnEnable() {
    // A break still running has to end before the reset; otherwise it would go on releasing pieces
    // that were just put back.
    StopAllCoroutines();
    Reset(false);
}

void BreakManager::Reset(bool active) {
    // The visual and the pieces are shown in turn: false gives the intact prop, true shows the
    // pieces at rest in its place.
    if (hideVitural) hideVitural->SetActive(!active);
    for (auto& piece : breakObjs) {
        if (piece) piece->Reset(active);
    }
}

void BreakManager::Break() { StartCoroutine(BreakRoutine()); }

// The values overwrite the component's settings and stay there, so a later Break without arguments
// uses them too.
void BreakManager::Break(float hideAfter, float force, float radius, float mass, bool gravity) {
    autoHide = hideAfter;
    explosionForce = force;
    explosionRadius = radius;
    rigidbodyMass = mass;
    useGravity = gravity;
    Break();
}

engine::Routine BreakManager::BreakRoutine() {
    // One piece still flagged is enough to refuse the break. The test comes before the visual is
    // hidden, so a refused call changes nothing on screen.
    const bool anyBreaking =
        std::any_of(breakObjs.begin(), breakObjs.end(), [](const auto& p) { return p && p->isBreaking; });
    if (breakObjs.empty() || anyBreaking) co_return;
    if (hideVitural) hideVitural->SetActive(false);
    // The routine is suspended between pieces, and breakObjs may be rebuilt in that time.
    // Iterating over a copy keeps the loop valid, and each reference is tested again before use.
    const std::vector<engine::Ref<BreakObj>> pieces = breakObjs;
    for (const auto& piece : pieces) {
        if (!piece) continue;
        // Pieces rest inactive, so the object is switched on before its body is pushed.
        piece->gameObject()->SetActive(true);
        // The offset is turned from the prop's axes to world axes and stretched by a fresh factor
        // for each piece. With extraPosForce (0, -1, 0) on an upright prop, the centre lies 1 to
        // 1.1 below it, so the pieces are thrown upwards with slight differences.
        const engine::Vector3 offset =
            transform()->TransformDirection(extraPosForce) * engine::Random::Range(1.0f, 1.1f);
        co_await piece->AddExplosionForce(transform()->position() + offset, explosionForce, explosionRadius,
                                          rigidbodyMass, useGravity);
    }
    // Ending here leaves the pieces out and flagged, so another break needs a Reset first.
    if (autoHide <= 0) co_return;
    co_await engine::WaitForSeconds{autoHide};
    for (const auto& piece : pieces) {
        // Only the pieces are put away; the intact visual stays hidden until the manager's own
        // Reset(false). Once the last piece is reset, its flag no longer blocks a new break.
        if (piece) piece->Reset(false);
        co_await engine::WaitForEndOfFrame{};
    }
}

void BreakManager::AddComponentToChildren() {
    // The list is rebuilt from nothing, so a repeated call does not add duplicates. The current
    // local pose of each child is stored as its rest pose, which means the children must be in
    // their intact positions when this runs.
    breakObjs.clear();
    for (const auto& child : gameObject()->children()) {
        auto* piece = child->GetOrAddComponent<BreakObj>();
        piece->rigid = child->GetOrAddComponent<engine::Rigidbody>();
        breakObjs.emplace_back(piece);
        piece->defaultLocalPosition = child->transform()->localPosition();
        piece->defaultLocalRotation = child->transform()->localEulerAngles();
        // A mesh collider on a body that moves freely generally has to be convex to collide.
        if (auto* mesh = child->GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
        child->SetActive(false);
    }
}

void BreakManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(hideVitural);
    for (auto& piece : breakObjs) map.Remap(piece);
}

// ---- BoxObject ------------------------------------------------------------------------

void BoxObject::DoContact(PlayerControllerBase& car) {
    if (explosionRadius <= 0) return;
    std::set<const ContactObject*> chain;
    // The outermost call owns the set and nested ones find g_chain already set and add to it. For
    // two crates A and B within reach of each other, A enters itself and hands on B; if B then
    // blasts, it finds A in the set and does not hand it back.
    const bool outermost = g_chain == nullptr;
    if (outermost) g_chain = &chain;
    g_chain->insert(this);
    engine::Ref<PlayerControllerBase> driver(&car);
    PhysicHelper::ExplosioWithOnDoing(transform()->position(), explosionRadius, explosionForce, explosionLayer,
                                      [&driver](engine::Rigidbody& body) {
                                          auto* other = body.gameObject()->GetComponent<ContactObject>();
                                          // Inserting before the contact is passed on matters: a
                                          // nested blast must already see this object as taken.
                                          // Bodies without a ContactObject are still pushed but go
                                          // no further.
                                          if (!other || !driver || !g_chain->insert(other).second) return;
                                          if (auto* relay = CollisionContactObjectFeedback::Of(*driver))
                                              relay->PassContact(*other);
                                      });
    // The set is a local of the outermost call, so the global pointer has to be cleared before
    // that call returns.
    if (outermost) g_chain = nullptr;
}

// ---- PhysicHelper ---------------------------------------------------------------------

void PhysicHelper::Explosion(engine::Vector3 centre, float radius, float force, std::uint32_t layers) {
    ExplosioWithOnDoing(centre, radius, force, layers, [](engine::Rigidbody&) {});
}

void PhysicHelper::ExplosioWithOnDoing(engine::Vector3 centre, float radius, float force, std::uint32_t layers,
                                       const std::function<void(engine::Rigidbody&)>& onDoing) {
    // Bodies are gathered before any is pushed, since onDoing may set off more blasts or remove
    // objects. References that have gone empty by their turn are skipped.
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, layers)) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body) continue;
        // A body with three colliders in the sphere is found three times but entered once, so it
        // gets a single push.
        if (std::none_of(bodies.begin(), bodies.end(), [body](const auto& b) { return b.get() == body; }))
            bodies.emplace_back(body);
    }
    for (const auto& body : bodies) {
        if (!body) continue;
        body->AddExplosionForce(force, centre, radius);
        onDoing(*body);
    }
}

// ---- placing --------------------------------------------------------------------------

namespace {

/// Cuts the prop's visual box into `counts` pieces: children with a box, a body and a renderer, on "Effect".
void CutPieces(TrackObjectSettings& s, BreakManager& manager, engine::Vector3 size, int counts[3]) {
    engine::GameObject& prop = s.object();
    // Used when there is no visual, or when it has no renderer or shared material to take a colour
    // from.
    engine::Color colour = engine::Color(0.6f, 0.4f, 0.2f);
    if (manager.hideVitural) {
        if (auto* renderer = manager.hideVitural->GetComponent<engine::MeshRenderer>();
            renderer && renderer->sharedMaterial)
            colour = renderer->sharedMaterial->color;
    }
    const engine::Vector3 piece{size.x / static_cast<float>(counts[0]), size.y / static_cast<float>(counts[1]),
                                size.z / static_cast<float>(counts[2])};
    // This is the centre of the first piece, not the corner of the box. A size of (2, 1, 1) cut 2
    // x 1 x 1 gives unit pieces; without a visual the origin is (-0.5, 0, 0) and the second piece
    // sits at x = 0.5.
    const engine::Vector3 origin =
        (manager.hideVitural ? manager.hideVitural->transform()->localPosition() : engine::Vector3{}) - size * 0.5f +
        piece * 0.5f;
    auto material = std::make_shared<engine::Material>();
    material->color = colour;
    // Pieces are 2% smaller than their cell, which leaves a gap so that neighbours do not start
    // out touching. The mesh and the material are shared by the whole set.
    auto mesh = engine::PrimitiveMesh::Box(piece * 0.98f);
    for (int x = 0; x < counts[0]; ++x) {
        for (int y = 0; y < counts[1]; ++y) {
            for (int z = 0; z < counts[2]; ++z) {
                auto* child = engine::GameObject::Create("Piece", prop.transform());
                child->SetLayer(GameLayers::Effect);
                child->transform()->SetLocalPosition(origin + engine::Vector3{piece.x * static_cast<float>(x),
                                                                              piece.y * static_cast<float>(y),
                                                                              piece.z * static_cast<float>(z)});
                child->AddComponent<engine::BoxCollider>()->SetSize(piece * 0.98f);
                child->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                child->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
                auto* body = child->AddComponent<engine::Rigidbody>();
                // Held still until the break, in the same state that BreakObj::Reset restores.
                body->SetIsKinematic(true);
                body->SetUseGravity(false);
                auto* bit = child->AddComponent<BreakObj>();
                bit->rigid = body;
                // The rest rotation keeps its zero default, since the child is not rotated here.
                bit->defaultLocalPosition = child->transform()->localPosition();
                manager.breakObjs.emplace_back(bit);
                child->SetActive(false);
            }
        }
    }
}

void ReadBreakManager(TrackObjectSettings& s, BreakManager& b) {
    // A child named "Visual" is the default; a "hideVitural" reference read next replaces it.
    if (engine::Transform* visual = s.object().transform()->Find("Visual")) b.hideVitural = visual->gameObject();
    s.ReadReference("hideVitural", [&b](engine::GameObject& o) { b.hideVitural = &o; });
    s.Read("extraPosForce", b.extraPosForce);
    s.Read("autoHide", b.autoHide);
    s.Read("explosionForce", b.explosionForce);
    s.Read("explosionRadius", b.explosionRadius);
    s.Read("rigidbodyMass", b.rigidbodyMass);
    s.Read("useGravity", b.useGravity);
    // Authoring: pieces cut from the prop's box collider ("pieces": [x, y, z] counts).
    engine::Vector3 counts{};
    // Read after the visual is settled, because the cutting takes its colour and position from it.
    // Fractions are dropped, so a count of 2.9 cuts 2.
    s.Read("pieces", counts);
    int n[3] = {static_cast<int>(counts.x), static_cast<int>(counts.y), static_cast<int>(counts.z)};
    // Without the setting the counts stay zero and the prop keeps the pieces it has; an explicit
    // count below 1 is refused.
    if (n[0] < 1 || n[1] < 1 || n[2] < 1) {
        if (s.Has("pieces")) s.Refuse("pieces", "needs three counts of 1 or more");
        return;
    }
    auto* box = s.object().GetComponent<engine::BoxCollider>();
    // A prop without a box collider is cut as a cube of size 1.
    CutPieces(s, b, box ? box->size() : engine::Vector3::one(), n);
}

} // namespace

void RegisterBreakableObjectTypes() {
    // The "Break" action ignores its argument and uses the settings stored on the component.
    engine::ActionRegistry::Register<BreakManager>("Break",
                                                   [](BreakManager& b, const engine::ActionArgument&) { b.Break(); });
    engine::ActionRegistry::Register<BreakManager>(
        "Reset", [](BreakManager& b, const engine::ActionArgument& a) { b.Reset(engine::ActionArgBool(a)); });
    using S = TrackObjectSettings;
    TrackObjectTypes::Register("BreakManager", ComponentType<BreakManager>(ReadBreakManager));
    TrackObjectTypes::Register("BoxObject", ContactObjectType<BoxObject>(
                                                [](S& s, BoxObject& b) {
                                                    s.Read("explosionForce", b.explosionForce);
                                                    s.Read("explosionRadius", b.explosionRadius);
                                                    s.ReadMask("explosionLayer", b.explosionLayer);
                                                    s.Read("isExplosion", b.isExplosion);
                                                },
                                                "Obstacle"));
}

} // namespace game
