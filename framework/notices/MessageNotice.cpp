#include "framework/notices/MessageNotice.h"

#include "engine/base/Log.h"
#include "framework/notices/PresenterSlot.h"

namespace game {

namespace {

PresenterSlot<void(const MessageRequest&)>& Slot() {
    static PresenterSlot<void(const MessageRequest&)> slot;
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
