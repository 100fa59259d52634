#pragma once
// Where scene switches report their progress (0 to 1) to the loading screen.
// The user interface installs its loading screen as the presenter; until it
// does, reports go nowhere.
#include <functional>

namespace game {

class LoadingProgress {
public:
    using Presenter = std::function<void(float progress)>;

    static void Report(float progress);
    /// Replaces the presenter and returns the previous one. `owner` marks who
    /// installed it, for ClearPresenter.
    static Presenter SetPresenter(Presenter presenter, const void* owner = nullptr);
    /// Removes the presenter only while `owner` installed it.
    static void ClearPresenter(const void* owner);
};

} // namespace game
