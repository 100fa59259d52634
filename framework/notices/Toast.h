#pragma once
// Where framework and service code shows a transient notice. The user
// interface installs its toast as the presenter; until it does (and in offline
// runs) notices are written to the log.
#include <functional>
#include <string>

namespace game {

/// What a notice is: a plain notice, a wait that blocks touches while it is
/// shown, or an error. The presenter picks the sound by it.
enum class ToastKind { Notice = 0, Loading = 1, Error = 2 };

class Toast {
public:
    /// Shows `message` for `seconds` (seconds of unscaled time).
    using Presenter = std::function<void(const std::string& message, float seconds, ToastKind kind)>;

    static void ShowNotice(const std::string& message, float seconds) { Show(message, seconds, ToastKind::Notice); }
    static void ShowLoading(const std::string& message, float seconds) { Show(message, seconds, ToastKind::Loading); }
    static void ShowError(const std::string& message, float seconds) { Show(message, seconds, ToastKind::Error); }
    static void Show(const std::string& message, float seconds, ToastKind kind = ToastKind::Notice);

    /// Replaces the presenter and returns the previous one; empty restores the
    /// log. `owner` marks who installed it, for ClearPresenter.
    static Presenter SetPresenter(Presenter presenter, const void* owner = nullptr);
    /// Restores the log only while `owner` installed the current presenter.
    static void ClearPresenter(const void* owner);

    /// Answers whether a loading notice is on screen.
    using LoadingQuery = std::function<bool()>;
    /// True while the presenter's loading notice shows; false when no presenter answers.
    static bool IsLoadingShowing();
    /// Installs the query (empty removes it), with its owner as for the presenter.
    static void SetLoadingQuery(LoadingQuery query, const void* owner = nullptr);
    static void ClearLoadingQuery(const void* owner);
};

} // namespace game
