/*
 * Runs each effect through a loop: GetParticle pops it from a pool's stack, Show places, activates
 * and plays it, and when it is switched off the callback from RecycleInto pushes it back. Awake
 * makes the manager current and Start fills both pools, so they are complete only after Start.
 * Pools do not grow on demand: when the stack is empty, a play request is dropped.
 */
#include "gameplay/effects/FxManager.h"

#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "gameplay/effects/FxPoolObject.h"

#include <algorithm>

namespace game {

namespace {

// The first call also registers a reset with ProcessState; the static initialiser makes that
// happen just once.
engine::Ref<FxManager>& Current() {
    static engine::Ref<FxManager> current;
    static const bool registered = [] {
        engine::ProcessState::Register("game::FxManager", [] { current.reset(); });
        return true;
    }();
    (void)registered;
    return current;
}

} // namespace

// ---- the pool ----------------------------------------------------------------------------

void ParticlePool::DoPool(engine::Transform* poolParent, bool playFirst,
                          const std::function<void(FxPoolObject&)>& onDisable) {
    if (!prefab) return;
    parent = poolParent;
    // Effects already listed count: with `amount` 5 and 2 entries, 3 copies are made. An entry is
    // added even if the copy lacks the component, so the loop ends.
    while (static_cast<int>(objects.size()) < amount) {
        engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), poolParent);
        objects.emplace_back(copy->GetComponent<FxPoolObject>());
    }
    for (const auto& entry : objects) {
        FxPoolObject* effect = entry.get();
        if (!effect) continue;
        effect->transform()->SetParent(poolParent);
        effect->Disable = onDisable;
        effect->parent = poolParent;
        if (playFirst) {
            // A warmed-up effect plays while it stays in the stack; if it is drawn meanwhile, Play
            // cancels the timer of the warm-up.
            effect->gameObject()->SetActive(true);
            effect->WarmUp();
        } else {
            effect->gameObject()->SetActive(false);
        }
    }
}

FxPoolObject* ParticlePool::GetParticle() {
    while (!objects.empty()) {
        FxPoolObject* effect = objects.back().get();
        objects.pop_back();
        if (!effect) continue;
        if (parent && effect->transform()->parent() != parent.get()) effect->transform()->SetParent(parent.get());
        return effect;
    }
    return nullptr;
}

void ParticlePool::Recycle(FxPoolObject& effect) {
    // A second entry for the same effect would let two callers draw it at once.
    const bool idle = std::any_of(objects.begin(), objects.end(), [&](const auto& e) { return e.get() == &effect; });
    if (idle) return;
    objects.emplace_back(&effect);
    // Taken back while its holder is switched off or destroyed: it is tidied
    // away under the pool parent once that change is over.
    if (!parent || (effect.transform()->parent() == parent.get() && !effect.gameObject()->activeSelf())) return;
    engine::Ref<FxPoolObject> ref(&effect);
    engine::Ref<engine::Transform> home = parent;
    engine::Tweens::DelayedCall(0, [ref, home] {
        // The effect may have been destroyed or drawn again before this call runs; an owned one
        // must not be switched off.
        if (!ref || !home || ref->isActive) return;
        ref->gameObject()->SetActive(false);
        ref->transform()->SetParent(home.get());
    }).SetTarget(effect.gameObject());
}

void ParticlePool::Clear() {
    while (!objects.empty()) {
        if (FxPoolObject* effect = objects.back().get()) engine::Destroy(effect->gameObject());
        objects.pop_back();
    }
}

int ParticlePool::idleCount() const {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& e) { return bool(e); }));
}

// ---- the manager ---------------------------------------------------------------------------

FxManager* FxManager::instance() { return Current().get(); }

void FxManager::Awake() { Current() = this; }

void FxManager::Start() {
    collectMoneyFx.DoPool(transform(), false, RecycleInto(&FxManager::collectMoneyFx));
    explosionFx.DoPool(transform(), true, RecycleInto(&FxManager::explosionFx));
}

void FxManager::OnDestroy() {
    collectMoneyFx.Clear();
    explosionFx.Clear();
    // A newer manager may already have taken the place and must then stay current.
    if (Current().get() == this) Current().reset();
}

std::function<void(FxPoolObject&)> FxManager::RecycleInto(ParticlePool FxManager::*pool) {
    // The reference reads as empty once the manager is gone, so an effect that outlives it is not
    // recycled.
    engine::Ref<FxManager> self(this);
    return [self, pool](FxPoolObject& effect) {
        if (FxManager* manager = self.get()) (manager->*pool).Recycle(effect);
    };
}

// Play must follow SetActive: OnEnable clears isActive, and without that flag OnDisable would not
// return the effect to its pool.
void FxManager::Show(FxPoolObject& effect, engine::Vector3 position) {
    effect.transform()->SetPosition(position);
    effect.gameObject()->SetActive(true);
    effect.Play();
}

void FxManager::PlayCollectMoney(engine::Vector3 position) {
    FxManager* manager = instance();
    if (!manager) return;
    if (FxPoolObject* effect = manager->collectMoneyFx.GetParticle()) Show(*effect, position);
}

void FxManager::PlayExplosionFx(engine::Vector3 position) {
    FxManager* manager = instance();
    if (!manager) return;
    if (FxPoolObject* effect = manager->explosionFx.GetParticle()) Show(*effect, position);
}

void FxManager::PlayExplosionFx(engine::Vector3 position, engine::Transform* parent, float liveTime) {
    FxManager* manager = instance();
    if (!manager) return;
    FxPoolObject* effect = manager->explosionFx.GetParticle();
    if (!effect) return;
    // Set before Show, whose Play reads it for the timer. A value of 0 or less starts no timer, so
    // the effect stays until something else switches it off.
    effect->delayDestroy = liveTime;
    effect->transform()->SetPosition(position);
    effect->transform()->SetParent(parent);
    Show(*effect, position);
}

void FxManager::PlayFx(FxName name, engine::Vector3 position) {
    switch (name) {
    case FxName::Cash: PlayCollectMoney(position); break;
    case FxName::Explosion: PlayExplosionFx(position); break;
    case FxName::None: break;
    }
}

void FxManager::RemapReferences(const engine::ObjectRemap& map) {
    for (ParticlePool* pool : {&collectMoneyFx, &explosionFx}) {
        map.Remap(pool->prefab);
        map.Remap(pool->parent);
        for (auto& entry : pool->objects) map.Remap(entry);
    }
}

} // namespace game
