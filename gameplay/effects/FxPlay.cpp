#include "gameplay/effects/FxPlay.h"

#include "engine/core/Transform.h"
#include "engine/events/ActionList.h"

namespace game {

namespace {

const bool kRegistered = [] {
    engine::ActionRegistry::RegisterVoid<FxPlay>("Play", &FxPlay::Play);
    return true;
}();

} // namespace

void FxPlay::Play() {
    switch (fxName) {
    case FxName::Cash: FxManager::PlayFx(FxName::Cash, transform()->position()); break;
    case FxName::Explosion: FxManager::PlayExplosionFx(transform()->position(), nullptr, liveTime); break;
    case FxName::None: break;
    }
}

} // namespace game
