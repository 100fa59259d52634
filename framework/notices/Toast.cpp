#include "framework/notices/Toast.h"

#include "engine/base/Log.h"

namespace game {

namespace {
Toast::Presenter& CurrentPresenter() {
    static Toast::Presenter presenter;
    return presenter;
}
} // namespace

void Toast::Show(const std::string& message, float seconds) {
    if (const Presenter& presenter = CurrentPresenter()) {
        presenter(message, seconds);
    } else {
        engine::Log::Info("[Toast] " + message);
    }
}

Toast::Presenter Toast::SetPresenter(Presenter presenter) {
    Presenter previous = std::move(CurrentPresenter());
    CurrentPresenter() = std::move(presenter);
    return previous;
}

} // namespace game
