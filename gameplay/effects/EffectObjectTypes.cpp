#include "gameplay/effects/EffectObjectTypes.h"

#include "engine/events/ActionList.h"
#include "gameplay/effects/CarContact.h"
#include "gameplay/effects/CarDeco.h"
#include "gameplay/effects/FxPlay.h"
#include "gameplay/effects/ParticleEmissionSwitch.h"
#include "gameplay/track/TrackObjectTypes.h"

namespace game {

void RegisterEffectObjectTypes() {
    // Registered here rather than at static initialisation: nothing else may
    // reference these components' object files, so a linker may leave them
    // out of a program.
    engine::ActionRegistry::RegisterVoid<FxPlay>("Play", &FxPlay::Play);
    engine::ActionRegistry::RegisterVoid<CarContact>("DoTeleport", &CarContact::DoTeleport);
    engine::ActionRegistry::Register<CarDecoHelper>(
        "Switch", [](CarDecoHelper& h, const engine::ActionArgument& a) { h.Switch(engine::ActionArgBool(a)); });
    engine::ActionRegistry::Register<ParticleEmissionSwitch>(
        "Switch",
        [](ParticleEmissionSwitch& s, const engine::ActionArgument& a) { s.Switch(engine::ActionArgBool(a)); });
    TrackObjectTypes::Register(
        "FxPlay", ComponentType<FxPlay>([](TrackObjectSettings& s, FxPlay& fx) {
            s.ReadEnum("fxName", fx.fxName,
                       {{"None", FxName::None}, {"Explosion", FxName::Explosion}, {"Cash", FxName::Cash}});
            s.Read("liveTime", fx.liveTime);
        }));
}

} // namespace game
