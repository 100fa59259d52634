#pragma once
// Scriptable messaging, consent, review, reachability and device ids for
// tests. Make them with std::make_shared: late answers reach a fake through a
// weak handle.
#include "engine/sdk/Messaging.h"
#include "engine/sdk/Platform.h"
#include "engine/testing/ScriptedAnswer.h"

#include <memory>

namespace engine {

class FakeMessaging : public MessagingService, public std::enable_shared_from_this<FakeMessaging> {
public:
    TaskResult permissionResult = TaskResult::Done();
    AnswerTiming permissionTiming = AnswerTiming::NextFrame();
    ScriptedAnswers answers;
    int permissionRequests = 0;
    int handlerChanges = 0;

    void SetHandlers(TokenHandler onToken, MessageHandler onMessage) override;
    void RequestPermission(TaskCallback done) override;
    /// Raise a token or a message from the service, at the next drain.
    void EmitToken(std::string token);
    void EmitMessage(PushMessage message);

private:
    TokenHandler onToken_;
    MessageHandler onMessage_;
};

class FakeConsent : public ConsentService {
public:
    TrackingAuthorization status = TrackingAuthorization::NotDetermined;
    TrackingAuthorization answer = TrackingAuthorization::Authorized;
    AnswerTiming timing = AnswerTiming::NextFrame();
    ScriptedAnswers answers;
    int requests = 0;

    TrackingAuthorization Status() const override { return status; }
    void RequestAuthorization(std::function<void(TrackingAuthorization)> done) override;
};

class FakeReview : public ReviewService {
public:
    bool shown = true;
    AnswerTiming timing = AnswerTiming::NextFrame();
    ScriptedAnswers answers;
    int requests = 0;

    void RequestReview(std::function<void(bool shown)> done) override;
};

class FakeReachability : public ReachabilityService {
public:
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    NetworkReachability Reachability() const override { return reachability; }
};

class FakeDeviceIds : public DeviceIdService {
public:
    std::string deviceId = "fake-device";
    /// Nothing: the platform has no advertising id.
    std::optional<std::string> advertisingId = "fake-advertising-id";
    bool trackingEnabled = true;
    std::string error;
    AnswerTiming timing = AnswerTiming::NextFrame();
    ScriptedAnswers answers;
    int advertisingRequests = 0;

    std::string DeviceUniqueIdentifier() const override { return deviceId; }
    bool RequestAdvertisingIdentifier(AdvertisingIdAnswer done) override;
};

} // namespace engine
