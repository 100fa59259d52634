/*
 * Passes a notice to the installed presenter, or writes its text to the log when none is set. The
 * presenter and the loading query live in two separate slots, each with its own owner, so
 * replacing or clearing one leaves the other as it was.
 */
#include "framework/notices/Toast.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "framework/notices/PresenterSlot.h"

namespace game {

namespace {

// The slot is built on first use, and the static flag makes its reset register with ProcessState
// just once, however often Slot is called.
PresenterSlot<void(const std::string&, float, ToastKind)>& Slot() {
    static PresenterSlot<void(const std::string&, float, ToastKind)> slot;
    static const bool registered = [] {
        engine::ProcessState::Register("Toast", [] { slot.Reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

PresenterSlot<bool()>& LoadingSlot() {
    static PresenterSlot<bool()> slot;
    static const bool registered = [] {
        engine::ProcessState::Register("Toast.loading", [] { slot.Reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

} // namespace

// Only the query is asked, so an installed presenter without a query still gives false.
bool Toast::IsLoadingShowing() {
    const LoadingQuery& query = LoadingSlot().get();
    return query && query();
}

void Toast::SetLoadingQuery(LoadingQuery query, const void* owner) { LoadingSlot().Set(std::move(query), owner); }

void Toast::ClearLoadingQuery(const void* owner) { LoadingSlot().Clear(owner); }

void Toast::Show(const std::string& message, float seconds, ToastKind kind) {
    if (const Presenter& presenter = Slot().get()) {
        presenter(message, seconds, kind);
    } else {
        engine::Log::Info("[Toast] " + message);
    }
}

Toast::Presenter Toast::SetPresenter(Presenter presenter, const void* owner) {
    return Slot().Set(std::move(presenter), owner);
}

void Toast::ClearPresenter(const void* owner) { Slot().Clear(owner); }

} // namespace game
