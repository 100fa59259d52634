#include "gameplay/effects/EffectObjectTypes.h"

#include "engine/events/ActionList.h"
#include "gameplay/effects/FxPlay.h"
#include "gameplay/track/TrackObjectTypes.h"

namespace game {

void RegisterEffectObjectTypes() {
    // Registered here rather than at static initialisation: nothing else
    // references FxPlay's object file, so a linker may leave it out of a program.
    engine::ActionRegistry::RegisterVoid<FxPlay>("Play", &FxPlay::Play);
    TrackObjectTypes::Register(
        "FxPlay", ComponentType<FxPlay>([](TrackObjectSettings& s, FxPlay& fx) {
            s.ReadEnum("fxName", fx.fxName,
                       {{"None", FxName::None}, {"Explosion", FxName::Explosion}, {"Cash", FxName::Cash}});
            s.Read("liveTime", fx.liveTime);
        }));
}

} // namespace game
