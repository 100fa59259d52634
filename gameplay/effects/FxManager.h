#pragma once
// The race scene's effect service: two fixed-size pools of particle effects
// (the money pickup and the explosion) handed out, played at a position for
// a limited time of game time and taken back. The static operations use the
// current manager (the last one created); without one they do nothing.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class FxPoolObject;

enum class FxName : int { None = 0, Explosion = 1, Cash = 2 };

/// A fixed set of copies of one effect template.
struct ParticlePool {
    /// Copies the pool makes of `prefab`.
    int amount = 0;
    /// The idle effects, top last. Entries destroyed with the object they
    /// were parented to read as empty and are skipped.
    std::vector<engine::Ref<FxPoolObject>> objects;
    engine::Ref<FxPoolObject> prefab;
    /// Where idle effects wait.
    engine::Ref<engine::Transform> parent;

    /// Fills the pool up to `amount` copies under `parent` and hands every
    /// effect `onDisable` as its way back. With `playFirst` each effect plays
    /// once without an owner (it stays idle), else it is switched off.
    void DoPool(engine::Transform* parent, bool playFirst, const std::function<void(FxPoolObject&)>& onDisable);
    /// The idle effect on top, under the pool parent, or nullptr when none is left.
    FxPoolObject* GetParticle();
    /// Takes `effect` back; one already idle is ignored.
    void Recycle(FxPoolObject& effect);
    /// Destroys every idle effect.
    void Clear();
    /// Live idle effects.
    int idleCount() const;
};

class FxManager : public engine::Component {
    ENGINE_COMPONENT(FxManager)

public:
    ParticlePool collectMoneyFx;
    ParticlePool explosionFx;

    /// The current manager, or nullptr.
    static FxManager* instance();

    static void PlayCollectMoney(engine::Vector3 position);
    static void PlayExplosionFx(engine::Vector3 position);
    /// Plays for `liveTime` seconds (kept by the effect for its later plays),
    /// parented to `parent` (none: no parent).
    static void PlayExplosionFx(engine::Vector3 position, engine::Transform* parent, float liveTime);
    static void PlayFx(FxName name, engine::Vector3 position);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// Shows `effect` at `position` for its owner.
    static void Show(FxPoolObject& effect, engine::Vector3 position);
    std::function<void(FxPoolObject&)> RecycleInto(ParticlePool FxManager::*pool);
};

} // namespace game
