#include "framework/notices/LoadingProgress.h"

namespace game {

namespace {
LoadingProgress::Presenter& CurrentPresenter() {
    static LoadingProgress::Presenter presenter;
    return presenter;
}
} // namespace

void LoadingProgress::Report(float progress) {
    if (const Presenter& presenter = CurrentPresenter()) presenter(progress);
}

LoadingProgress::Presenter LoadingProgress::SetPresenter(Presenter presenter) {
    Presenter previous = std::move(CurrentPresenter());
    CurrentPresenter() = std::move(presenter);
    return previous;
}

} // namespace game
