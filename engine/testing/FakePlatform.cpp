/*
 * Each request counts itself, then gives ScriptedAnswers a closure with the caller's callback and
 * a copy of the scripted result, so later script changes leave owed answers alone. Tokens and
 * messages go through the main-thread queue instead and reach whichever handlers are set when the
 * post runs.
 */
#include "engine/testing/FakePlatform.h"

#include "engine/io/MainThread.h"

namespace engine {

void FakeMessaging::SetHandlers(TokenHandler onToken, MessageHandler onMessage) {
    ++handlerChanges;
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
}

void FakeMessaging::RequestPermission(TaskCallback done) {
    ++permissionRequests;
    answers.Deliver(permissionTiming, [done = std::move(done), result = permissionResult] {
        if (done) done(result);
    });
}

void FakeMessaging::EmitToken(std::string token) {
    // The post must not keep the fake alive: once the last owner is gone the lock fails and the
    // token is dropped.
    std::weak_ptr<FakeMessaging> self = weak_from_this();
    MainThread::Post([self, token = std::move(token)] {
        if (auto fake = self.lock(); fake && fake->onToken_) fake->onToken_(token);
    });
}

void FakeMessaging::EmitMessage(PushMessage message) {
    std::weak_ptr<FakeMessaging> self = weak_from_this();
    MainThread::Post([self, message = std::move(message)] {
        if (auto fake = self.lock(); fake && fake->onMessage_) fake->onMessage_(message);
    });
}

void FakeConsent::RequestAuthorization(std::function<void(TrackingAuthorization)> done) {
    ++requests;
    answers.Deliver(timing, [done = std::move(done), result = answer] {
        if (done) done(result);
    });
}

void FakeReview::RequestReview(std::function<void(bool)> done) {
    ++requests;
    answers.Deliver(timing, [done = std::move(done), result = shown] {
        if (done) done(result);
    });
}

bool FakeDeviceIds::RequestAdvertisingIdentifier(AdvertisingIdAnswer done) {
    ++advertisingRequests;
    // No advertising id means no answer at all: the call is counted, false is returned and `done`
    // never runs.
    if (!advertisingId) return false;
    answers.Deliver(timing, [done = std::move(done), id = *advertisingId, tracking = trackingEnabled, e = error] {
        if (done) done(id, tracking, e);
    });
    return true;
}

} // namespace engine
