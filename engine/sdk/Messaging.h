#pragma once
// The push-messaging service: token and message events and the notification
// permission request. Handlers run on the main thread.
#include "engine/sdk/Task.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

struct PushMessage {
    std::string messageId;
    std::string from;
    std::string notificationTitle;
    std::string notificationBody;
    std::map<std::string, std::string> data;
};

class MessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~MessagingService() = default;
    /// Replaces both handlers; empty handlers unsubscribe.
    virtual void SetHandlers(TokenHandler onToken, MessageHandler onMessage) = 0;
    virtual void RequestPermission(TaskCallback done) = 0;
};

} // namespace engine
