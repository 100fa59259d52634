/*
 * Sends game events and user properties to the analytics service and keeps the status of the
 * Firebase parts. Public senders first ask AnalyticsReady, which needs a live instance and an
 * initialised analytics status. From there LogEvent applies the naming rules, while the level-up
 * and currency events go through SendStandardEvent with their names unchanged. Service exceptions
 * are caught and logged, so a failed send does not reach the game code.
 */
#include "services/analytics/FirebaseManager.h"

#include "data/managers/DataManager.h"
#include "data/managers/GameDataAccess.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsNaming.h"

#include <cctype>
#include <exception>

namespace Base {
namespace {

std::string StatusText(FirebaseStatus status) { return std::string(FirebaseStatusName(status)); }

/// What the log shows instead of an identifier.
std::string HiddenId(const std::string& id) { return id.empty() ? "(empty)" : "(set)"; }

std::string Upper(std::string text) {
    // The cast is needed because std::toupper is undefined for negative values, which bytes above
    // 127 have where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void FirebaseManager::Awake() {
    try {
        // A second manager, for example from a reloaded scene, destroys its own game object and
        // returns before it subscribes. The first one stays registered, and level-ups are not
        // logged twice.
        if (instance && instance.get() != this) {
            engine::Destroy(gameObject());
            return;
        }
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
        levelUpSubscription_ =
            game::DataManager::OnLevelUp.Subscribe(this, [](int level, std::string characterId, std::string levelMode) {
                LogLevelUp(level, characterId, levelMode);
            });
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("[FirebaseHelper] Exception: ") + e.what());
    }
}

void FirebaseManager::Start() {
    if (initAtStart) StartCoroutine(DoCheckStatus(std::nullopt, DefaultTimeOut));
}

// Without an instance this reads as Faulted, and SetStatus drops the value it is given, so a
// status set too early is lost.
FirebaseStatus FirebaseManager::Status() { return instance ? instance->status : FirebaseStatus::Faulted; }

void FirebaseManager::SetStatus(FirebaseStatus value) {
    if (instance) instance->status = value;
}

bool FirebaseManager::IsConnected() {
    return engine::Services::reachability().Reachability() != engine::NetworkReachability::NotReachable;
}

// AnalyticStatus is separate from the instance's own status, and both conditions must hold.
// Callers without an event name pass empty text, which leaves the name out of the warning.
bool FirebaseManager::AnalyticsReady(std::string_view eventName) {
    if (!instance) {
        engine::Log::Warning("[Firebase] NULL");
        return false;
    }
    if (AnalyticStatus != FirebaseStatus::Initialized) {
        std::string line = "[Firebase] AnalyticStatus: " + StatusText(AnalyticStatus);
        if (!eventName.empty()) line += " " + std::string(eventName);
        engine::Log::Warning(line);
        return false;
    }
    return true;
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (!AnalyticsReady(eventName)) return;
    if (eventName.empty()) {
        engine::Log::Warning("eventName IsNullOrEmpty");
        return;
    }
    // Tested after the readiness and name checks, so their warnings still appear in debug mode
    // although nothing is sent.
    if (isDebugMode) return;
    try {
        const std::string name = AnalyticsNaming::EventName(eventName);
        const auto sent = AnalyticsNaming::Parameters(parameters);
        engine::Services::analytics().LogEvent(name, sent);
        // Reached only when the service call has not thrown; the name shown is the shortened,
        // lower-cased one.
        engine::Log::Info("[Firebase] LogEvent: " + name);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("[Firebase] LogEvent: ") + e.what());
    }
}

void FirebaseManager::SetUserProperty(std::string_view title, const std::string& text, bool hideValue) {
    if (!AnalyticsReady({})) return;
    try {
        engine::Services::analytics().SetUserProperty(title, text);
        // The service gets the real text in either case; hideValue affects only the log line.
        // Identifiers must be passed with true, since SetUser logs its value openly.
        engine::Log::Info("[Firebase] SetUser: " + std::string(title) +
                          " property: " + (hideValue ? HiddenId(text) : text));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Firebase] SetUser: ") + e.what());
    }
}

void FirebaseManager::SetUser(std::string_view title, const EventValue& property) {
    SetUserProperty(title, EventValueText(property), false);
}

void FirebaseManager::SetUserId() {
    auto* data = game::GameDataAccess::Current();
    // Nothing is sent until a profile exists.
    if (!data || !data->HasProfile()) return;
    const std::string userId = engine::Services::deviceIds().DeviceUniqueIdentifier();
    const std::string appsflyerId = engine::Services::attribution().AttributionId();
    const std::string ironSourceId = engine::Services::adNetwork(engine::AdNetworkId::IronSource).AdvertiserId();
    SetUserProperty("user_id", userId, true);
    SetUserProperty("appsflyer_id", appsflyerId, true);
    SetUserProperty("ironSource_id", ironSourceId, true);
    // The answer may come after this method has returned, so the advertising id is set as a
    // property of its own from the callback. That goes through SetUserProperty and therefore
    // checks readiness again at that moment.
    engine::Services::deviceIds().RequestAdvertisingIdentifier(
        [](const std::string& id, bool, const std::string&) { SetUserProperty("advertising_id", id, true); });
    const std::string advertisingId; // the platform has not answered yet
    // Unlike the properties above, this record passes through the naming rules: the key
    // ironSource_id goes out as ironsource_id, and an id without "_" is split and lower-cased, so
    // "AB-1" becomes "a_b-1".
    LogEvent(AnalyticsEvents::SetUserProperty, {{"user_id", userId},
                                                {"appsflyer_id", appsflyerId},
                                                {"advertising_id", advertisingId},
                                                {"ironSource_id", ironSourceId}});
    engine::Log::Info("SetUserId: user_id: " + HiddenId(userId) + " appsflyer_id: " + HiddenId(appsflyerId) +
                      " advertising_id: " + HiddenId(advertisingId) + " ironSource_id: " + HiddenId(ironSourceId));
}

// Does not check readiness, so callers do that first. Catching here, per event, lets LogLevelUp
// send its second event even if the first one throws.
void FirebaseManager::SendStandardEvent(std::string_view name,
                                        const std::vector<engine::AnalyticsParameter>& parameters) {
    try {
        engine::Services::analytics().LogEvent(name, parameters);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("[Firebase] ") + std::string(name) + ": " + e.what());
    }
}

void FirebaseManager::LogLevelUp(int level, const std::string& characterId, const std::string& levelMode) {
    if (!AnalyticsReady({})) return;
    using namespace engine::AnalyticsNames;
    // Straight to the service: standard names and values, without the name rule.
    std::vector<engine::AnalyticsParameter> params{{std::string(ParameterCharacter), characterId},
                                                   {std::string(ParameterLevel), std::int64_t{level}},
                                                   {std::string(ParameterContentType), levelMode}};
    SendStandardEvent(EventLevelUp, params);
    // The same parameters go out a second time under a name for the mode: "race" gives
    // LevelUpRACE. An empty mode sends the standard event alone.
    if (!levelMode.empty()) SendStandardEvent(std::string(AnalyticsEvents::LevelUpPrefix) + Upper(levelMode), params);
}

void FirebaseManager::LogEarnVirtualCurrency(int value, const std::string& name) {
    if (!AnalyticsReady({})) return;
    using namespace engine::AnalyticsNames;
    // The amount is widened to 64 bits, the integer type that analytics parameters hold.
    SendStandardEvent(EventEarnVirtualCurrency, {{std::string(ParameterValue), std::int64_t{value}},
                                                 {std::string(ParameterVirtualCurrencyName), name}});
}

void FirebaseManager::LogSpendVirtualCurrency(int value, const std::string& name) {
    if (!AnalyticsReady({})) return;
    using namespace engine::AnalyticsNames;
    SendStandardEvent(EventSpendVirtualCurrency, {{std::string(ParameterValue), std::int64_t{value}},
                                                  {std::string(ParameterVirtualCurrencyName), name}});
}

void FirebaseManager::LogStatus() {
    auto* data = game::GameDataAccess::Current();
    // Before the game data exists the configuration part reads "null", so the status can be logged
    // at any time.
    const std::string config = data ? data->GameConfigJson().dump() : "null";
    engine::Log::Info("------------------\nFirebase Status: " + StatusText(Status()) + "\nAnalytic Status: " +
                      StatusText(AnalyticStatus) + "\nRemote Status: " + StatusText(RemoteStatus) +
                      "\nMessage Status: " + StatusText(MessageStatus) + "\n" + config);
}

void FirebaseManager::ResetForTests() {
    instance.reset();
    isDebugMode = false;
    // With the analytics status back at Initialing, AnalyticsReady refuses events until it is set
    // to Initialized again.
    AnalyticStatus = RemoteStatus = MessageStatus = FirebaseStatus::Initialing;
    DefaultRemoteConfig.clear();
    FirebaseToken.clear();
    FirebaseMessage.reset();
    // Counted up instead of being set to zero, so a generation number taken before the reset no
    // longer matches.
    ++fetchGeneration_;
}

namespace {
// Constructed during static initialisation, which hands the reset function to ProcessState without
// a call from elsewhere.
const engine::ProcessState::Registrar kFirebaseManagerReset{"Base::FirebaseManager", &FirebaseManager::ResetForTests};
} // namespace

} // namespace Base
