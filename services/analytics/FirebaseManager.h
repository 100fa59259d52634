#pragma once
// The single entry point for analytics, and the start-up check, remote
// configuration and messaging behind it. A component on a persistent object
// (at most one); its operations are static and degrade to a log line when the
// object or the service is not there.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Messaging.h"
#include "engine/sdk/Task.h"
#include "services/analytics/EventValue.h"
#include "services/remote/FirebaseStatus.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

class FirebaseManager : public engine::Component {
    ENGINE_COMPONENT(FirebaseManager)

public:
    using RemoteDefaults = std::map<std::string, EventValue>;
    using StatusCallback = std::function<void(FirebaseStatus)>;

    /// Run the start-up check (no defaults, 2.5 s time-out) when the component starts.
    bool initAtStart = true;
    /// The dependency state, reached through Status().
    FirebaseStatus status = FirebaseStatus::Initialing;

    static inline engine::Ref<FirebaseManager> instance;
    /// When set, LogEvent sends nothing and fetches ask for fresh values.
    static inline bool isDebugMode = false;
    static inline FirebaseStatus AnalyticStatus = FirebaseStatus::Initialing;
    static inline FirebaseStatus RemoteStatus = FirebaseStatus::Initialing;
    static inline FirebaseStatus MessageStatus = FirebaseStatus::Initialing;
    static inline RemoteDefaults DefaultRemoteConfig;
    static inline std::string FirebaseToken;
    static inline std::optional<engine::PushMessage> FirebaseMessage;

    static constexpr float DefaultTimeOut = 2.5f;

    void Awake() override;
    void Start() override;

    /// The object's status, or Faulted when there is no object.
    static FirebaseStatus Status();
    static void SetStatus(FirebaseStatus value);
    /// The device has mobile data or a local network.
    static bool IsConnected();

    // Analytics.
    static void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
    static void SetUser(std::string_view title, const EventValue& property);
    /// Sets the device, attribution, ad-network and advertising ids as user
    /// properties; the ids are never written to the log.
    static void SetUserId();
    /// An item event: "id", "isOwner", "isUnlocked" and "count" of `item`.
    template <typename Item>
    static void LogItemEvent(std::string_view eventName, const Item& item) {
        LogEvent(eventName, {{"id", EventValue(std::string(item.id))},
                             {"isOwner", EventValue(static_cast<bool>(item.isOwner))},
                             {"isUnlocked", EventValue(static_cast<bool>(item.isUnlocked))},
                             {"count", EventValue(static_cast<int>(item.count))}});
    }
    static void LogLevelUp(int level, const std::string& characterId, const std::string& levelMode);
    static void LogEarnVirtualCurrency(int value, const std::string& name);
    static void LogSpendVirtualCurrency(int value, const std::string& name);
    static void LogATTrackingStatus() {}
    static void LogStatus();

    // Start-up check and remote configuration.
    static engine::Routine DoCheckStatus(std::optional<RemoteDefaults> remoteDefaultConfig, float timeOut);
    static engine::Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    static void FetchAsync(StatusCallback status, int cacheExpirationHours);
    static FirebaseStatus LogTaskCompletion(const engine::TaskResult& task, std::string_view operation);

    static std::string RemoteGetValueString(std::string_view title);
    /// The value clamped to the 32-bit range; -9999 when missing or not an integer.
    static int RemoteGetValueInt(std::string_view title);
    static bool RemoteGetValueBoolean(std::string_view title);
    /// Digits and one decimal point only; -9999 otherwise.
    static float RemoteGetValueFloat(std::string_view title);
    static std::optional<std::vector<std::uint8_t>> RemoteGetValueArray(std::string_view title);
    /// The integer read of a key whose value is not a whole number: nothing;
    /// otherwise what RemoteGetValueInt answers.
    static std::optional<int> RemoteReadInt(std::string_view title);
    /// The boolean read of a key whose value is not a boolean: nothing;
    /// otherwise what RemoteGetValueBoolean answers.
    static std::optional<bool> RemoteReadBoolean(std::string_view title);

    // Messaging.
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const engine::PushMessage& message);

    /// Back to the state of a fresh run (tests).
    static void ResetForTests();

private:
    engine::Subscription levelUpSubscription_;
    static bool AnalyticsReady(std::string_view eventName);
    static void SetUserProperty(std::string_view title, const std::string& text, bool hideValue);
    static void SendStandardEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters);
    static bool HasRemoteKey(std::string_view title);
    static void OnFetchEnded(const engine::TaskResult& task, StatusCallback report);
    static void ReportFetchInfo(StatusCallback report);
    static void ActivateFetched(StatusCallback report);

    static inline int fetchGeneration_ = 0;
};

} // namespace Base
