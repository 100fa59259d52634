/*
 * Measures how far the player's car is from a launch point, posts the longest distance as a
 * statistic and pays currency for ground gained. The running flag and the maximum are shared by
 * all counters, and a shared reference names the one allowed to count.
 */
#include "gameplay/track/FlyDistanceCounter.h"

#include "data/currency/CurrencyManager.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/TrackObjectTypes.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const engine::ProcessState::Registrar kReset{"game::FlyDistanceCounter", [] {
                                                 FlyDistanceCounter::isUpdate = false;
                                                 FlyDistanceCounter::maxAirDistance = 0;
                                             }};

} // namespace

void RegisterFlyDistanceCounterObjectType() {
    engine::ActionRegistry::Register<FlyDistanceCounter>("StartCount",
                                                         [](FlyDistanceCounter& c, const engine::ActionArgument& a) {
                                                             if (PlayerControllerBase* car = CarOf(a))
                                                                 c.StartCount(*car);
                                                         });
    TrackObjectTypes::Register("FlyDistanceCounter",
                               ComponentType<FlyDistanceCounter>([](TrackObjectSettings& s, FlyDistanceCounter& c) {
                                   s.Read("addmoneyDistance", c.addmoneyDistance);
                               }));
}

void FlyDistanceCounter::ResetShared() {
    maxAirDistance = 0;
    isUpdate = false;
}

void FlyDistanceCounter::StartCount(PlayerControllerBase& car) {
    if (&car != RaceHooks::Current().PlayerController()) return;
    // The previous counter lets go of its car, so a handover leaves a single counter active.
    if (counting_ && counting_.get() != this) counting_->player.reset();
    counting_ = this;
    isUpdate = true;
    player = &car;
}

void FlyDistanceCounter::LateUpdate() {
    if (!isUpdate || !player || counting_.get() != this) return;
    const float distance = (player->transform()->position() - transform()->position()).magnitude();
    // The statistic uses the maximum, while payment uses the current distance.
    maxAirDistance = std::max(maxAirDistance, distance);
    player->statistics->PostValue(StatisticsId::FLYDISTANCE, maxAirDistance, true);
    PayFor(distance);
}

void FlyDistanceCounter::PayFor(float distance) {
    // Written as a negation so that NaN is rejected along with zero and negatives, which keeps the
    // division below valid.
    if (!(addmoneyDistance > 0)) return;
    const float gained = distance - lastDistanceReward;
    if (gained < addmoneyDistance) return;
    // At 10 metres per unit, going from 0 to 25 in one frame pays 2 and moves the mark to 25, so
    // the next payment comes at 35. Coming closer again pays nothing.
    CurrencyManager::SoftEarned += static_cast<int>(std::floor(gained / addmoneyDistance));
    lastDistanceReward = distance;
}

} // namespace game
