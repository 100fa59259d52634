#include "gameplay/effects/EffectObjectTypes.h"

#include "gameplay/effects/FxPlay.h"
#include "gameplay/track/TrackObjectTypes.h"

namespace game {

void RegisterEffectObjectTypes() {
    TrackObjectTypes::Register(
        "FxPlay", ComponentType<FxPlay>([](TrackObjectSettings& s, FxPlay& fx) {
            s.ReadEnum("fxName", fx.fxName,
                       {{"None", FxName::None}, {"Explosion", FxName::Explosion}, {"Cash", FxName::Cash}});
            s.Read("liveTime", fx.liveTime);
        }));
}

} // namespace game
