/*
 * Hands message requests to the installed presenter, or writes title and message to the log when
 * there is none. The presenter sits in one slot that is created on first use and shared by
 * showing, installing and clearing.
 */
#include "framework/notices/MessageNotice.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "framework/notices/PresenterSlot.h"

namespace game {

namespace {

PresenterSlot<void(const MessageRequest&)>& Slot() {
    static PresenterSlot<void(const MessageRequest&)> slot;
    // Registered inside a static initialiser, so repeated calls do not add another reset.
    static const bool registered = [] {
        engine::ProcessState::Register("MessageNotice", [] { slot.Reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

} // namespace

void MessageNotice::Show(const MessageRequest& request) {
    if (const Presenter& presenter = Slot().get()) {
        presenter(request);
    } else {
        engine::Log::Info("[Message] " + request.title + ": " + request.message);
    }
}

MessageNotice::Presenter MessageNotice::SetPresenter(Presenter presenter, const void* owner) {
    return Slot().Set(std::move(presenter), owner);
}

void MessageNotice::ClearPresenter(const void* owner) { Slot().Clear(owner); }

} // namespace game
