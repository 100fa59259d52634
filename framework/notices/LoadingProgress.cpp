/*
 * Forwards progress values to whichever presenter is installed in one shared slot, and drops them
 * when there is none.
 */
#include "framework/notices/LoadingProgress.h"

#include "engine/base/ProcessState.h"
#include "framework/notices/PresenterSlot.h"

namespace game {

namespace {

PresenterSlot<void(float)>& Slot() {
    static PresenterSlot<void(float)> slot;
    // The static initialiser runs once, so the slot's reset is registered on the first use only.
    static const bool registered = [] {
        engine::ProcessState::Register("LoadingProgress", [] { slot.Reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

} // namespace

void LoadingProgress::Report(float progress) {
    if (const Presenter& presenter = Slot().get()) presenter(progress);
}

LoadingProgress::Presenter LoadingProgress::SetPresenter(Presenter presenter, const void* owner) {
    return Slot().Set(std::move(presenter), owner);
}

void LoadingProgress::ClearPresenter(const void* owner) { Slot().Clear(owner); }

} // namespace game
