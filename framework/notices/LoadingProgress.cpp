#include "framework/notices/LoadingProgress.h"

#include "framework/notices/PresenterSlot.h"

namespace game {

namespace {

PresenterSlot<void(float)>& Slot() {
    static PresenterSlot<void(float)> slot;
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
