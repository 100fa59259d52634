#pragma once
// Where framework and data code asks the player to acknowledge a message (a
// failed save, say). The user interface installs its message popup as the
// presenter; until it does, the message only goes to the log.
#include <functional>
#include <string>

namespace game {

struct MessageRequest {
    std::string title;
    std::string message;
    std::string confirmLabel;
    /// Empty: no cancel button.
    std::string cancelLabel;
};

class MessageNotice {
public:
    using Presenter = std::function<void(const MessageRequest& request)>;

    static void Show(const MessageRequest& request);
    /// Replaces the presenter and returns the previous one.
    static Presenter SetPresenter(Presenter presenter, const void* owner = nullptr);
    /// Removes the presenter only while `owner` installed it.
    static void ClearPresenter(const void* owner);
};

} // namespace game
