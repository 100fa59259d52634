#pragma once
// Where framework code shows a transient notice. The user interface installs
// its toast as the presenter; until it does (and in offline runs) notices are
// written to the log.
#include <functional>
#include <string>

namespace game {

class Toast {
public:
    /// Shows `message` for `seconds` (seconds of unscaled time).
    using Presenter = std::function<void(const std::string& message, float seconds)>;

    static void Show(const std::string& message, float seconds);
    /// Replaces the presenter and returns the previous one; empty restores the log.
    static Presenter SetPresenter(Presenter presenter);
};

} // namespace game
