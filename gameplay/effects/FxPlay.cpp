/*
 * Turns a bound event into a pooled effect, passing the component's own live time for explosions
 * only; None plays nothing.
 */
#include "gameplay/effects/FxPlay.h"

#include "engine/core/Transform.h"

namespace game {

void FxPlay::Play() {
    switch (fxName) {
    case FxName::Cash: FxManager::PlayFx(FxName::Cash, transform()->position()); break;
    case FxName::Explosion: FxManager::PlayExplosionFx(transform()->position(), nullptr, liveTime); break;
    case FxName::None: break;
    }
}

} // namespace game
