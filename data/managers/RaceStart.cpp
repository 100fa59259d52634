/*
 * Keeps one replaceable start operation in a function-local static, so the slot exists on first
 * use by any caller.
 */
#include "data/managers/RaceStart.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace game {

namespace {

RaceStart::Handler& Installed() {
    static RaceStart::Handler handler;
    return handler;
}

} // namespace

void RaceStart::StartRace() {
    if (const Handler& handler = Installed()) {
        handler();
    } else {
        engine::Log::Warning("[RaceStart] no game manager to start the race");
    }
}

RaceStart::Handler RaceStart::SetHandler(Handler handler) {
    engine::ProcessState::Register("RaceStart", [] { Installed() = nullptr; });
    // Taken out before the new handler is stored, so the caller can restore the old one later.
    Handler previous = std::move(Installed());
    Installed() = std::move(handler);
    return previous;
}

} // namespace game
