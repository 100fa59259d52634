#pragma once
// Props that shatter: a BreakManager holds pre-cut pieces (BreakObj) that hide
// inside it while it is intact; Break hides the intact visual, releases the
// pieces one a frame with an explosion force and, `autoHide` seconds later,
// puts them away one a frame. A BoxObject is a contact object that, when a car
// touches it, pushes the bodies around it away and hands every contact object
// caught in the blast to the same car (chain reactions of crates); each object
// is handed on once per chain, so no allowance can recurse without end.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "gameplay/track/ContactObject.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace game {

class BreakObj final : public engine::Component {
    ENGINE_COMPONENT(BreakObj)
public:
    engine::Ref<engine::Rigidbody> rigid;
    bool isBreaking = false;
    engine::Vector3 defaultLocalPosition{};
    /// Euler degrees.
    engine::Vector3 defaultLocalRotation{};

    void Awake() override;
    /// Back to the rest pose, kinematic and without gravity; the piece's object active as `active`.
    void Reset(bool active);
    /// Releases the piece with an explosion from `centre` (its own position when zero); ends after the frame.
    engine::Routine AddExplosionForce(engine::Vector3 centre, float force, float radius, float mass, bool gravity);
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(rigid); }
};

class BreakManager final : public engine::Component {
    ENGINE_COMPONENT(BreakManager)
public:
    engine::Ref<engine::GameObject> hideVitural;
    /// Offset of the explosion centre (local to the prop).
    engine::Vector3 extraPosForce{};
    /// Seconds after the last release before the pieces are put away; 0 or less keeps them.
    float autoHide = 2.5f;
    float explosionForce = 5;
    float explosionRadius = 2.5f;
    /// kg per piece.
    float rigidbodyMass = 0.01f;
    bool useGravity = true;
    std::vector<engine::Ref<BreakObj>> breakObjs;

    void Awake() override;
    void OnEnable() override;
    /// The intact visual shown when `active` is false; every piece reset to `active`.
    void Reset(bool active);
    void Break();
    void Break(float autoHide, float explosionForce, float explosionRadius, float rigidbodyMass, bool useGravity);
    /// Makes every direct child a piece with a body at its rest pose, inactive.
    void AddComponentToChildren();
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Routine BreakRoutine();
};

class BoxObject final : public ContactObject {
    ENGINE_COMPONENT(BoxObject)
public:
    BoxObject() { id = ContactObjectID::Box; }

    float explosionForce = 0;
    /// Metres; 0 or less: no blast.
    float explosionRadius = 0;
    std::uint32_t explosionLayer = 0;
    bool isExplosion = false;

protected:
    void DoContact(PlayerControllerBase& car) override;
};

struct PhysicHelper {
    /// An explosion force on every body with a collider in the sphere on `layers`, once per body.
    static void Explosion(engine::Vector3 centre, float radius, float force, std::uint32_t layers);
    /// The same, calling `onDoing` with each body right after its force.
    static void ExplosioWithOnDoing(engine::Vector3 centre, float radius, float force, std::uint32_t layers,
                                    const std::function<void(engine::Rigidbody&)>& onDoing);
};

/// Makes the breakables placeable on maps.
void RegisterBreakableObjectTypes();

} // namespace game
