/*
 * Runs one effect's cycle: Play marks it owned and starts a timer on its game object, whose end
 * moves it home and deactivates it; OnDisable then hands it to the pool's callback. A warm-up
 * takes the same path without the owned mark, so its end triggers no callback.
 */
#include "gameplay/effects/FxPoolObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenRunner.h"

namespace game {

void FxPoolObject::Awake() { Bind(); }

void FxPoolObject::Bind() {
    if (!tf) tf = transform();
    if (!fx) fx = GetComponentInChildren<engine::ParticleSystem>(true);
}

void FxPoolObject::Play() {
    isActive = true;
    StartPlaying();
}

void FxPoolObject::WarmUp() { StartPlaying(); }

void FxPoolObject::StartPlaying() {
    Bind();
    // An earlier timer left running would cut this play short.
    engine::Tweens::Kill(gameObject());
    if (fx) fx->Play();
    if (delayDestroy <= 0) return;
    engine::Ref<FxPoolObject> self(this);
    engine::Tweens::DelayedCall(delayDestroy, [self] {
        if (self) self->ReturnToPool();
    }).SetTarget(gameObject());
}

void FxPoolObject::ReturnToPool() {
    // Moved home before it is switched off, so Recycle already finds it under the pool parent.
    if (parent) transform()->SetParent(parent.get());
    gameObject()->SetActive(false);
}

void FxPoolObject::OnEnable() { isActive = false; }

void FxPoolObject::OnDisable() {
    if (!isActive) return;
    // Idle from here on, so the stack never holds an owned effect.
    isActive = false;
    if (Disable) Disable(*this);
}

void FxPoolObject::OnDestroy() { engine::Tweens::Kill(gameObject()); }

void FxPoolObject::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(tf);
    map.Remap(fx);
    map.Remap(parent);
}

} // namespace game
